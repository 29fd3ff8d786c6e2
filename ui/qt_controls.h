// The control interface over the main window's real widgets, so that the window's logic (TBase)
// runs unchanged on screen. The widgets raise the events; this class only reads and writes them.
#pragma once

#include <array>

#include "window_model/controls.h"

class QLineEdit;
class QWidget;

namespace calvora {

class EditBox;
class ListBox;
class RadioGroup;

class QtControls : public Controls {
 public:
  // Each array is indexed by its enum (List, Edit, Box, Widget).
  struct Widgets {
    std::array<ListBox*, kListCount> lists;
    std::array<EditBox*, kEditCount> edits;
    RadioGroup* radio;
    std::array<QLineEdit*, kBoxCount> boxes;
    std::array<QWidget*, kWidgetCount> widgets;
  };

  explicit QtControls(const Widgets& widgets) : w_(widgets) {}
  // The widgets of `window` named as the controls are; throws std::logic_error if one is missing.
  static Widgets FindIn(const QWidget& window);

  int itemIndex(List list) const override;
  int itemCount(List list) const override;
  void setItemIndex(List list, int index) override;
  std::string text(Edit edit) const override;
  void setText(Edit edit, std::string_view text) override;
  int radioIndex() const override;
  void setRadioIndex(int index) override;
  void setBoxText(Box box, std::string_view text) override;
  void setBoxColour(Box box, BoxColour colour) override;
  void setEnabled(Widget widget, bool enabled) override;
  void setVisible(Widget widget, bool visible) override;
  void setFocus(Widget widget) override;

 private:
  Widgets w_;
};

}  // namespace calvora
