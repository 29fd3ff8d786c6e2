// The main window's ways into the Planification window, and the camera kept in step.
#include "ui/planning/planning_link.h"

#include <QAction>
#include <QEvent>
#include <QStringList>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/decimal_separator.h"
#include "ui/planning/planning_settings.h"
#include "ui/planning/planning_texts.h"
#include "ui/planning/planning_window.h"
#include "ui/qt_controls.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "window_model/window_camera.h"

namespace calvora {

// Gives the main window two actions, one for help and one that opens a secondary window, and tells
// that window when the calculator changes. The window is made by the first call to window, as a
// child of the main window, and announced through windowMade. Until then follow has nothing to do.
// Afterwards it makes the window read the calculator again, through the lambda handed over at its
// creation.
PlanningLink::PlanningLink(BaseWindow& base, std::function<void()> showHelp)
    : base_(base),
      open_(new QAction(Tr("planning", planning_texts::kOpenEntry), &base)),
      help_(new QAction(Tr("planning", planning_texts::kHelpEntry), &base)) {
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  open_->setShortcutContext(Qt::WindowShortcut);
  connect(open_, &QAction::triggered, this, &PlanningLink::open);
  connect(help_, &QAction::triggered, this, [help = std::move(showHelp)] {
    if (help) help();
  });
  base.addAction(open_);
  base.addAction(help_);
  // With this policy Qt builds the context menu from the widget's own actions, so the two added
  // above are its entries.
  base.setContextMenuPolicy(Qt::ActionsContextMenu);
  // After the window's logic has handled each change: the values it leaves are the camera's.
  for (ListBox* list : {base.Format, base.Focale}) {
    // Qt runs slots in the order they were connected: handlers connected to these signals before
    // this link was made have finished when follow reads the values.
    connect(list, &ListBox::changed, this, &PlanningLink::follow);
  }
  for (EditBox* edit : {base.CConf, base.FocDiff, base.FrmH, base.FrmV}) {
    connect(edit, &EditBox::changed, this, &PlanningLink::follow);
  }
  connect(base.CalculCoC, &RadioGroup::clicked, this, &PlanningLink::follow);
  connect(base.ValDef, &QPushButton::clicked, this, &PlanningLink::follow);
  base.installEventFilter(this);
}

PlanningLink::~PlanningLink() = default;

PlanningWindow& PlanningLink::window() {
  if (window_ == nullptr) {
    QStringList formats;
    for (int k = 0; k < base_.Format->count(); ++k) formats << base_.Format->itemText(k);
    BaseWindow* base = &base_;
    window_ = new PlanningWindow(
        formats, [base] { return CameraOfWindow(base->controls(), base->logic().separator()); },
        FromUtf8(base_.logic().separator()), kPlanningSettingsFile, &base_);
    // report_ is looked up at each failure, so setErrorBox may be called after the window is made.
    window_->setErrorBox([this](const std::string& message) {
      if (report_) report_(message);
    });
    // Emitted once window_ is set, so that a listener calling window gets this one instead of
    // making another.
    emit windowMade(*window_);
  }
  return *window_;
}

void PlanningLink::open() {
  PlanningWindow& w = window();
  w.show();
  w.raise();
  w.activateWindow();
}

void PlanningLink::follow() {
  if (window_ != nullptr) window_->follow();
}

// The main window closed (hidden, not minimised): this one goes too.
bool PlanningLink::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &base_ && event->type() == QEvent::Hide && !event->spontaneous() &&
      window_ != nullptr && window_->isVisible()) {
    // close rather than hide, because the window saves its settings in closeEvent.
    window_->close();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace calvora
