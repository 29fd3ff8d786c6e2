// The accessible interface of an editable list: its name is its own (its label's), its value
// the text in its field. Qt's interface for a combo box gives its text as its name on Linux.
#pragma once

#include <QAccessibleWidget>

namespace calvora {

class ListBox;

// Children as Qt gives them: 0 the drop-down list with its entries, 1 the text field.
class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(ListBox* list);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  ListBox* list() const;
};

}  // namespace calvora
