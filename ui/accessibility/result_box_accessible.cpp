// A result box for screen readers: read-only text, its selection and caret, where its
// characters stand.
#include "ui/accessibility/result_box_accessible.h"

#include <QLineEdit>

namespace calvora {

// Exposes a line edit to screen readers as readable, selectable text that is not editable.
// interface_cast hands out the text interface, and its methods then answer from the line edit
// itself, so text, caret and selection have no second copy here. Offsets count characters from 0
// and the end of a range is exclusive.
ResultBoxAccessible::ResultBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* ResultBoxAccessible::box() const {
  return static_cast<QLineEdit*>(widget());
}

void* ResultBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The cast matters: with two base classes the text interface lies at another address than the
  // object, and the caller turns the bare pointer straight back into that interface.
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QAccessible::State ResultBoxAccessible::state() const {
  // Starting from the inherited state keeps flags such as focus and visibility; just the three
  // below are overridden.
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.editable = false;
  state.selectableText = true;
  return state;
}

QString ResultBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return box()->text();
  return QAccessibleWidget::text(t);
}

void ResultBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The offsets are already zero here, so an unknown index or a missing selection yields an empty
  // range.
  if (selectionIndex != 0 || !box()->hasSelectedText()) return;
  *startOffset = box()->selectionStart();
  *endOffset = *startOffset + box()->selectionLength();
}

int ResultBoxAccessible::selectionCount() const {
  return box()->hasSelectedText() ? 1 : 0;
}

void ResultBoxAccessible::addSelection(int startOffset, int endOffset) {
  // A line edit holds one selection, so adding one replaces the current one.
  setSelection(0, startOffset, endOffset);
}

void ResultBoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) box()->deselect();
}

void ResultBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The line edit wants a start and a length: offsets 2 and 5 become start 2, length 3.
  if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
}

int ResultBoxAccessible::cursorPosition() const {
  return box()->cursorPosition();
}

void ResultBoxAccessible::setCursorPosition(int position) {
  box()->setCursorPosition(position);
}

QString ResultBoxAccessible::text(int startOffset, int endOffset) const {
  // A reversed range must stop here, because mid() takes a negative length as "up to the end".
  if (startOffset > endOffset) return {};
  return box()->text().mid(startOffset, endOffset - startOffset);
}

int ResultBoxAccessible::characterCount() const {
  return static_cast<int>(box()->text().size());
}

// The box's texts are short and fit it: they stand from the left of its text area unscrolled.
QRect ResultBoxAccessible::characterRect(int offset) const {
  const QString shown = box()->text();
  // The offset just past the last character, where the caret may stand, has no character and gets
  // an empty rectangle.
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics = box()->fontMetrics();
  const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
  const int left = area.left() + metrics.horizontalAdvance(shown.left(offset));
  // Centres the line vertically: an area 20 pixels high and a font height of 14 put the top 3
  // pixels down.
  const int top = area.top() + (area.height() - metrics.height()) / 2;
  const QRect character(left, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
  return QRect(box()->mapToGlobal(character.topLeft()), character.size());
}

int ResultBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void ResultBoxAccessible::scrollToSubstring(int startIndex, int) {
  // The line edit scrolls to keep its caret in view, so moving the caret brings the start into
  // sight; the end index is not used.
  box()->setCursorPosition(startIndex);
}

// One run of plain text: no attribute changes anywhere in it.
QString ResultBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace calvora
