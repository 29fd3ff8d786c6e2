// The page's controls: the in-memory controls plus what a browser needs drawn back, the text
// and highlight of each list's field and the focus moves the handlers ask for.
#pragma once

#include <array>
#include <optional>

#include "window_model/list_completion.h"
#include "window_model/memory_controls.h"

namespace calvora {

class WebControls : public MemoryControls {
 public:
  explicit WebControls(Language language = Language::French);

  // Code sets the index: the field shows the entry's text, or nothing without an entry.
  void setItemIndex(List list, int index) override;
  void setFocus(Widget widget) override;

  const ListField& field(List list) const { return fields_[At(list)]; }
  // The user edited the field: its text, highlight and the selection it leaves.
  void setField(List list, const ListField& field);

  // The focus move asked since the last call, once.
  std::optional<Widget> takeFocusRequest();

 private:
  std::array<ListField, kListCount> fields_;
  std::optional<Widget> focusRequest_;
};

}  // namespace calvora
