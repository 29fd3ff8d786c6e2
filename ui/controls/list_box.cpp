// ListBox: user-side events of the editable list, with the automatic completion of typed text.
#include "ui/controls/list_box.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <limits>
#include <string>
#include <vector>

#include "ui/controls/focus_selection.h"
#include "window_model/list_completion.h"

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

// Each whole character of `text` (a surrogate pair stays one character).
template <typename Type>
void TypeEach(const QString& text, Type&& type) {
  for (const char32_t c : text.toUcs4()) type(QString::fromUcs4(&c, 1));
}

std::size_t Utf8Length(const QString& text) {
  return static_cast<std::size_t>(text.toUtf8().size());
}

// The UTF-16 length of the first `bytes` bytes of a UTF-8 text.
int Utf16Length(const std::string& utf8, std::size_t bytes) {
  return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(bytes)).size());
}

bool IsPlainBackspace(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace &&
         !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
  // A field given directly makes the list editable without setEditable, which would also build
  // the drop-down list's view: that view is made when first opened or read by a screen reader.
  auto* field = new QLineEdit(this);
  field->setPalette(palette());
  setLineEdit(field);
  // Qt's completer and its insertion of typed text as a new entry do not follow our rules.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QComboBox::activated, this, &ListBox::onActivated);
  connect(lineEdit(), &QLineEdit::textEdited, this, &ListBox::onFieldEdited);
  // The drop-down list marks the chosen entry as selected only while it is open; a screen
  // reader reads the entries at any time, so the mark follows the choice always.
  connect(this, &QComboBox::currentIndexChanged, this, &ListBox::markChosenEntry);
}

QAbstractItemView* ListBox::entryView() {
  QAbstractItemView* entries = view();
  markChosenEntry(currentIndex());
  return entries;
}

void ListBox::markChosenEntry(int index) {
  // Looked up rather than asked for: view() would build the drop-down list just to mark it.
  const auto* entries = findChild<QAbstractItemView*>();
  QItemSelectionModel* selection = entries != nullptr ? entries->selectionModel() : nullptr;
  if (selection == nullptr) return;
  if (index < 0) {
    selection->clearSelection();
    return;
  }
  selection->select(model()->index(index, modelColumn(), rootModelIndex()),
                    QItemSelectionModel::ClearAndSelect);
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
    TypeEach(event->text(), [this](const QString& c) { typeCharacter(c); });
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
  TypeEach(event->commitString(), [this](const QString& c) { typeCharacter(c); });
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

// One typed character goes through the program's completion rule (window_model/list_completion.h);
// the field's text and highlight are exchanged with it in UTF-8.
void ListBox::typeCharacter(const QString& typed) {
  QLineEdit* field = lineEdit();
  const QString text = field->text();
  const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  const int end = field->hasSelectedText() ? start + int(field->selectedText().size()) : start;
  std::vector<std::string> entries;
  for (int i = 0; i < count(); ++i) entries.push_back(itemText(i).toStdString());
  const ListField before{text.toStdString(), currentIndex(), Utf8Length(text.left(start)),
                         Utf8Length(text.left(end))};
  const TypedResult typedResult = TypeCharacter(entries, before, typed.toStdString());
  const ListField& after = typedResult.field;
  {
    const QScopedValueRollback guard(ownEdit_, true);
    if (after.index != currentIndex()) setCurrentIndex(after.index);
    const QString shown = QString::fromStdString(after.text);
    if (field->text() != shown) field->setText(shown);
    const int from = Utf16Length(after.text, after.selectionStart);
    const int to = Utf16Length(after.text, after.selectionEnd);
    if (from == to)
      field->setCursorPosition(from);
    else
      field->setSelection(from, to - from);
  }
  if (typedResult.changed) emit changed();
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
