// EditBox: a one-line edit box whose change signal fires once per change of its text, and
// that selects its whole text when it receives the focus from the keyboard or from code.
#pragma once

#include <QLineEdit>

namespace calvora {

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditBox(QWidget* parent = nullptr);

 signals:
  // Once per change, after the new text is in place: the user's edits, and setText() when
  // the new text differs from the current one (exact comparison).
  void changed();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace calvora
