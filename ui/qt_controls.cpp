// Reading and writing the main window's widgets for the window's logic.
#include "ui/qt_controls.h"

#include <QLineEdit>
#include <QString>
#include <stdexcept>
#include <string>

#include "ui/accessible_names.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

template <typename T, std::size_t N, typename E>
T* At(const std::array<T*, N>& array, E e) {
  return array[At(e)];
}

template <typename T>
T* Find(const QWidget& window, std::string_view name) {
  T* widget = window.findChild<T*>(FromUtf8(name));
  if (widget == nullptr) throw std::logic_error("the window has no control " + std::string(name));
  return widget;
}

}  // namespace

QtControls::Widgets QtControls::FindIn(const QWidget& window) {
  Widgets w{};
  for (const auto& list : kLists) w.lists[At(list.id)] = Find<ListBox>(window, list.name);
  for (const auto& edit : kEdits) w.edits[At(edit.id)] = Find<EditBox>(window, edit.name);
  w.radio = Find<RadioGroup>(window, kRadioName);
  for (const auto& box : kBoxes) w.boxes[At(box.id)] = Find<QLineEdit>(window, box.name);
  for (const auto& widget : kWidgets) w.widgets[At(widget.id)] = Find<QWidget>(window, widget.name);
  return w;
}

int QtControls::itemIndex(List list) const {
  return At(w_.lists, list)->itemIndex();
}

int QtControls::itemCount(List list) const {
  return At(w_.lists, list)->count();
}

void QtControls::setItemIndex(List list, int index) {
  At(w_.lists, list)->setItemIndex(index);
}

std::string QtControls::text(Edit edit) const {
  return At(w_.edits, edit)->text().toStdString();
}

void QtControls::setText(Edit edit, std::string_view text) {
  At(w_.edits, edit)->setText(FromUtf8(text));
}

int QtControls::radioIndex() const {
  return w_.radio->itemIndex();
}

void QtControls::setRadioIndex(int index) {
  w_.radio->setItemIndex(index);
}

// Every calculation pass writes every box, and QLineEdit announces each text it is given to a
// screen reader, changed or not: only a change is passed on.
void QtControls::setBoxText(Box box, std::string_view text) {
  QLineEdit* field = At(w_.boxes, box);
  const QString shown = FromUtf8(text);
  if (field->text() != shown) field->setText(shown);
}

// The tint is announced as well as shown, so that a screen reader tells an empty box apart.
void QtControls::setBoxColour(Box box, BoxColour colour) {
  const bool tinted = colour == BoxColour::Tint;
  PaintResultBox(At(w_.boxes, box), tinted);
  SetUncomputableDescription(At(w_.boxes, box), tinted);
}

void QtControls::setEnabled(Widget widget, bool enabled) {
  At(w_.widgets, widget)->setEnabled(enabled);
}

void QtControls::setVisible(Widget widget, bool visible) {
  At(w_.widgets, widget)->setVisible(visible);
}

void QtControls::setFocus(Widget widget) {
  At(w_.widgets, widget)->setFocus(Qt::OtherFocusReason);
}

}  // namespace calvora
