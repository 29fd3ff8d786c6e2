// The accessible interface of a result box: text that can be read, selected and copied but not
// edited. Qt's own interface for a line edit calls it editable even when it is read-only.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace calvora {

class ResultBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ResultBoxAccessible(QLineEdit* box);

  void* interface_cast(QAccessible::InterfaceType t) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QLineEdit* box() const;
};

}  // namespace calvora
