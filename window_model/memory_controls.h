// The main window's controls held in memory, in their designed state, with the event rules of
// the code setters. Used by the tests and by calvora-calc; no display needed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "text/language.h"
#include "window_model/controls.h"

namespace calvora {

class MemoryControls : public Controls {
 public:
  // `language`: that of the lists' entries ("Autre Format (mm)", "Other format (mm)").
  explicit MemoryControls(Language language = Language::French);

  // Where events go; none until set.
  void setEvents(ControlEvents* events) { events_ = events; }

  int itemIndex(List list) const override;
  int itemCount(List list) const override;
  void setItemIndex(List list, int index) override;
  std::string text(Edit edit) const override;
  void setText(Edit edit, std::string_view text) override;
  int radioIndex() const override { return radio_; }
  void setRadioIndex(int index) override;
  void setBoxText(Box box, std::string_view text) override;
  void setBoxColour(Box box, BoxColour colour) override;
  void setEnabled(Widget widget, bool enabled) override;
  void setVisible(Widget widget, bool visible) override;
  void setFocus(Widget widget) override { focus_ = widget; }

  // What the window would show.
  std::string listText(List list) const;  // the selected entry's text, "" without selection
  const std::string& boxText(Box box) const;
  BoxColour boxColour(Box box) const;
  bool enabled(Widget widget) const;
  bool visible(Widget widget) const;
  std::optional<Widget> focus() const { return focus_; }

 private:
  struct ListState {
    std::vector<std::string> entries;
    int index = -1;
  };
  ControlEvents* events_ = nullptr;
  std::array<ListState, kListCount> lists_;
  std::array<std::string, kEditCount> edits_;
  int radio_ = 0;
  std::array<std::string, kBoxCount> boxTexts_;
  std::array<BoxColour, kBoxCount> boxColours_{};
  std::array<bool, kWidgetCount> enabled_{};
  std::array<bool, kWidgetCount> visible_{};
  std::optional<Widget> focus_;
};

}  // namespace calvora
