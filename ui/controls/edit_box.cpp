// EditBox: change signal and select-all on keyboard or programmatic focus.
#include "ui/controls/edit_box.h"

#include <QFocusEvent>
#include <limits>

#include "ui/controls/focus_selection.h"

namespace calvora {

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  // The box has no length limit: a long pasted or loaded text must not be cut.
  setMaxLength(std::numeric_limits<int>::max());
  // textChanged already fires for user edits and for setText() only when the text differs.
  connect(this, &QLineEdit::textChanged, this, &EditBox::changed);
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // QLineEdit selects the whole text on keyboard arrivals only; focus set by code must too.
  if (SelectsWholeText(event->reason())) selectAll();
}

}  // namespace calvora
