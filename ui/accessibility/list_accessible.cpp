// An editable list for screen readers: label as name, field text as value, entries as children.
#include "ui/accessibility/list_accessible.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "ui/controls/list_box.h"

namespace calvora {

// Presents a ListBox to screen readers as a combo box, asking the widget afresh at each query and
// keeping no copy of its state. childCount, child and indexOfChild share one numbering, 0 for the
// entry view and 1 for the text field, and must change together. The actions open or close the
// popup.
ListAccessible::ListAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
  addControllingSignal(QStringLiteral("activated(int)"));
}

ListBox* ListAccessible::list() const {
  return static_cast<ListBox*>(widget());
}

QString ListAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      if (!list()->accessibleName().isEmpty()) return list()->accessibleName();
      // A list without a name of its own falls back on its current text, so it is announced by
      // that.
      return text(QAccessible::Value);
    case QAccessible::Value:
      return list()->currentText();
    default:
      return QAccessibleWidget::text(t);
  }
}

int ListAccessible::childCount() const {
  return list()->lineEdit() != nullptr ? 2 : 1;
}

QAccessibleInterface* ListAccessible::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(list()->entryView());
  if (index == 1 && list()->lineEdit() != nullptr) {
    return QAccessible::queryAccessibleInterface(list()->lineEdit());
  }
  return nullptr;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  // Children are recognised by the widget behind the interface, the inverse of child().
  if (child->object() == list()->entryView()) return 0;
  if (list()->lineEdit() != nullptr && child->object() == list()->lineEdit()) return 1;
  return -1;
}

QStringList ListAccessible::actionNames() const {
  return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ListAccessible::doAction(const QString& actionName) {
  if (actionName == showMenuAction() || actionName == pressAction()) {
    // Both actions toggle: the popup's visibility at the time of the call decides whether it
    // closes or opens.
    if (list()->entryView()->isVisible()) {
      list()->hidePopup();
    } else {
      list()->showPopup();
    }
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

QStringList ListAccessible::keyBindingsForAction(const QString&) const {
  return {};
}

}  // namespace calvora
