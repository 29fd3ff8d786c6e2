// The accessible names of the main window's inputs and results, from the designed layout.
#include "ui/accessible_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "window_model/window_layout.h"

namespace calvora {

void SetAccessibleNames(BaseWindow& w) {
  for (const LaidOutControl& control : kWindowLayout) {
    if (control.accessibleName.empty()) continue;
    w.findChild<QWidget*>(FromUtf8(control.name))
        ->setAccessibleName(Tr("window", control.accessibleName));
  }
  // A list's text field is reached on its own too (it holds the caret): it carries the list's
  // name. The label stays related to its list, its buddy.
  const std::pair<QLabel*, ListBox*> buddies[] = {
      {w.Label1, w.Format}, {w.Label2, w.Focale}, {w.Label3, w.Ouverture}};
  for (const auto& [label, list] : buddies) {
    label->setBuddy(list);
    list->lineEdit()->setAccessibleName(list->accessibleName());
  }
}

// Every calculation pass sets every box's colour, and Qt announces each description it is given:
// only a change is passed on, so that a screen reader is not told of seven at each keystroke.
void SetUncomputableDescription(QWidget* box, bool uncomputable) {
  const QString description = uncomputable ? Tr("window", "Valeur non calculable") : QString();
  if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

}  // namespace calvora
