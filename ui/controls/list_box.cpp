// ListBox: user-side events of the editable list, with the automatic completion of typed text.
#include "ui/controls/list_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <limits>

#include "ui/controls/focus_selection.h"

namespace calvora {
namespace {

bool IsPrintable(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

// A key that types text into the field: printable characters without a command modifier.
bool TypesText(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return IsPrintable(event.text());
}

// A finished input-method composition (a dead key, a compose sequence) that only adds text.
bool CommitsText(const QInputMethodEvent& event) {
  return event.preeditString().isEmpty() && event.replacementLength() == 0 &&
         IsPrintable(event.commitString());
}

bool IsPlainBackspace(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace &&
         !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt's completer and its insertion of typed text as a new entry do not follow our rules.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QComboBox::activated, this, &ListBox::onActivated);
  connect(lineEdit(), &QLineEdit::textEdited, this, &ListBox::onFieldEdited);
}

void ListBox::setItemIndex(int index) {
  const QScopedValueRollback guard(ownEdit_, true);
  setCurrentIndex(index);
  const QString shown = itemText(currentIndex());
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

// Typed text, with the list closed:
//  - each printable character goes through typeCharacter (completion or ordinary typing);
//  - Backspace erases and always leaves no selection, with one change;
//  - every other edit (Delete, cut, paste, undo) reaches the field and onFieldEdited.
void ListBox::keyPressEvent(QKeyEvent* event) {
  if (IsPlainBackspace(*event)) {
    eraseBackward();
    event->accept();
    return;
  }
  if (TypesText(*event)) {
    for (const QChar c : event->text()) typeCharacter(c);
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    keepingSelection([&] { QComboBox::keyPressEvent(event); });
    return;
  }
  QComboBox::keyPressEvent(event);
}

// Composed characters are typed characters too, and go through the same completion.
void ListBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!CommitsText(*event)) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  for (const QChar c : event->commitString()) typeCharacter(c);
  event->accept();
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Tabbing into the list highlights its whole text, from which typing starts a new search.
  if (SelectsWholeText(event->reason())) lineEdit()->selectAll();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  keepingSelection([&] { QComboBox::focusOutEvent(event); });
}

template <typename Handler>
void ListBox::keepingSelection(Handler&& handler) {
  const int before = currentIndex();
  const QString text = lineEdit()->text();
  {
    const QScopedValueRollback guard(ownEdit_, true);
    handler();
  }
  if (currentIndex() == before) return;
  const QScopedValueRollback guard(ownEdit_, true);
  setCurrentIndex(before);
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

// Automatic completion of one typed character. The search text is the text before the
// highlighted part (the whole text when nothing is highlighted) followed by the character.
// Example in a focal list showing "50 mm" highlighted: "1" selects "10 mm" with "0 mm"
// highlighted (change); "0" keeps "10 mm" (no change); "0" selects "100 mm" (change).
// A character that begins no entry is typed as is and leaves no selection: from "7 mm" with
// " mm" highlighted, "5" gives "75" (change).
void ListBox::typeCharacter(QChar typed) {
  QLineEdit* field = lineEdit();
  const QString text = field->text();
  const QString search =
      (field->hasSelectedText() ? text.left(field->selectionStart()) : text) + typed;
  const int found = firstEntryStartingWith(search);
  const int before = currentIndex();
  if (found < 0) {
    {
      const QScopedValueRollback guard(ownEdit_, true);
      field->insert(QString(typed));
    }
    if (field->text() == text) return;
    dropSelection();
    emit changed();
    return;
  }
  {
    const QScopedValueRollback guard(ownEdit_, true);
    if (found != before) setCurrentIndex(found);
    const QString rest = itemText(found).mid(search.size());
    field->setText(search + rest);
    if (rest.isEmpty())
      field->setCursorPosition(search.size());
    else
      field->setSelection(search.size(), rest.size());
  }
  if (found != before) emit changed();
}

void ListBox::eraseBackward() {
  {
    const QScopedValueRollback guard(ownEdit_, true);
    lineEdit()->backspace();  // the highlighted text, else the character before the caret
  }
  dropSelection();
  emit changed();
}

void ListBox::onFieldEdited() {
  if (ownEdit_) return;
  dropSelection();
  emit changed();
}

void ListBox::onActivated(int index) {
  if (ownEdit_) return;
  {
    const QScopedValueRollback guard(ownEdit_, true);
    const QString shown = itemText(index);
    if (lineEdit()->text() != shown) lineEdit()->setText(shown);
  }
  emit changed();
}

int ListBox::firstEntryStartingWith(const QString& prefix) const {
  for (int i = 0; i < count(); ++i)
    if (itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  return -1;
}

void ListBox::dropSelection() {
  if (currentIndex() < 0) return;
  QLineEdit* field = lineEdit();
  const QString text = field->text();
  const int caret = field->cursorPosition();
  const QScopedValueRollback guard(ownEdit_, true);
  setCurrentIndex(-1);  // also empties the field
  field->setText(text);
  field->setCursorPosition(caret);
}

}  // namespace calvora
