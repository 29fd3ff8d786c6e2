// The main window's life: creation, event wiring, the Help button, closing and the regional
// settings. The layout is built in base_window_layout.cpp.
#include "ui/base_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "look/theme_change.h"
#include "settings/settings_error.h"
#include "settings/settings_file.h"
#include "ui/accessibility/accessible_factory.h"
#include "ui/accessible_names.h"
#include "ui/controls/centre_on_screen.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/mnemonics.h"
#include "ui/controls/radio_group.h"
#include "ui/decimal_separator.h"
#include "ui/qt_controls.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// What the error box says of a failed save, in the window's language.
std::string MessageOf(const std::exception& error) {
  const auto* settings = dynamic_cast<const SettingsError*>(&error);
  if (settings == nullptr) return error.what();
  return Tr("errors", settings->pattern()).arg(FromUtf8(settings->argument())).toStdString();
}

}  // namespace

BaseWindow::BaseWindow() : BaseWindow(WindowFont()) {}

BaseWindow::BaseWindow(const QFont& font)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
  InstallAccessibleFactory();
  buildLayout(font);
  bindControls();
  orderTabsAndFocus();
  SetAccessibleNames(*this);
  InstallMnemonics(this);
  controls_ = std::make_unique<QtControls>(QtControls::FindIn(*this));
  logic_ = std::make_unique<TBase>(*controls_, DecimalSeparator(), WindowLanguage());
  wireEvents();
  OnPaletteChange(this, [this] { followTheme(); });
  FormCreate();
}

BaseWindow::~BaseWindow() = default;

// Every input reports to the logic, which dispatches to its handler; the lists and edits only
// emit `changed` by the event rules, so the handlers never see other events.
void BaseWindow::wireEvents() {
  const std::pair<ListBox*, Sender> lists[] = {
      {Format, Sender::Format}, {Focale, Sender::Focale}, {Ouverture, Sender::Ouverture}};
  for (const auto& [list, sender] : lists) {
    connect(list, &ListBox::changed, this, [this, s = sender] { logic_->changed(s); });
  }
  const std::pair<EditBox*, Sender> edits[] = {{Distance, Sender::Distance},
                                               {CConf, Sender::CConf},
                                               {FocDiff, Sender::FocDiff},
                                               {FrmH, Sender::FrmH},
                                               {FrmV, Sender::FrmV}};
  for (const auto& [edit, sender] : edits) {
    connect(edit, &EditBox::changed, this, [this, s = sender] { logic_->changed(s); });
  }
  connect(CalculCoC, &RadioGroup::clicked, this, [this] { logic_->changed(Sender::CalculCoC); });
  connect(ValDef, &QPushButton::clicked, this, [this] { logic_->changed(Sender::ValDef); });
  connect(Aide, &QPushButton::clicked, this, &BaseWindow::AideClick);
  // The close kind: the window's ordinary closing path, so FormClose runs from closeEvent.
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

void BaseWindow::FormCreate() {
  logic_->FormCreate([](TBase& base) { LoadSettings(base); });
}

void BaseWindow::AideClick() {
  if (showHelp_) showHelp_();
}

void BaseWindow::closeEvent(QCloseEvent* event) {
  try {
    FormClose(*logic_);
  } catch (const std::exception& error) {
    // The save failed: the window stays open and the next close tries again.
    event->ignore();
    if (report_) report_(MessageOf(error));
    return;
  }
  event->accept();
}

void BaseWindow::showEvent(QShowEvent* event) {
  if (!shownOnce_) {
    shownOnce_ = true;
    CentreOnScreen(*this, screen());  // afterwards the user's placement stands
  }
  QWidget::showEvent(event);
}

// The desktop's colours changed (a light or dark theme chosen): the colours taken from them
// are taken again, each text still readable on its background.
void BaseWindow::followTheme() {
  MakeTextsReadable(this);
  PaintFootnote(Label12);
  for (QLineEdit* box : {FocEquival, VitesseMin, CercleConf, HyperFoc, DistMin, DistMax, Calvora,
                         Gr, ChObjH, ChObjV}) {
    PaintResultBox(box, IsTinted(box));
  }
}

// The regional settings changed: numbers are read and written with the new separator from now
// on, and the results are written again at once so that no box keeps the old one.
void BaseWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && logic_ != nullptr) {
    const std::string separator = DecimalSeparator();
    if (separator != logic_->separator()) {
      logic_->setSeparator(separator);
      logic_->Calcul();
    }
  }
  QWidget::changeEvent(event);
}

}  // namespace calvora
