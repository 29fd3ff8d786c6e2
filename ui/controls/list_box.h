// ListBox: an editable drop-down list whose change signal follows the program's rules: code
// setters fire nothing, a user's choice fires once, and typed text is completed from the
// entries by the program's completion rule (window_model/list_completion.h).
#pragma once

#include <QComboBox>

class QAbstractItemView;

namespace calvora {

class ListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  int itemIndex() const { return currentIndex(); }  // -1: no selection
  // Fires nothing. An index that names no entry leaves no selection and an empty field.
  void setItemIndex(int index);
  // The drop-down list's view, made on first use, with the chosen entry marked as selected.
  QAbstractItemView* entryView();

 signals:
  // Once per user change: an entry chosen with the mouse, the arrow keys or the wheel (after
  // the field shows it), a completion that changes the selection, any other edit of the field.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void onActivated(int index);
  void markChosenEntry(int index);
  void onFieldEdited();
  void typeCharacter(const QString& typed);
  void eraseBackward();
  // Leaves no selection while the field keeps its text and caret.
  void dropSelection();
  // Runs a base-class handler that may pick an entry matching the typed text on its own;
  // the list keeps the selection it had and raises nothing.
  template <typename Handler>
  void keepingSelection(Handler&& handler);

  bool ownEdit_ = false;  // true while this class changes the field or the index itself
};

}  // namespace calvora
