// The page's controls: list fields kept beside the indices, focus moves kept for the page.
#include "web/web_controls.h"

#include <utility>

#include "window_model/window_layout.h"

namespace calvora {

WebControls::WebControls(Language language) : MemoryControls(language) {
  for (const auto& list : kLists) {
    ListField& f = fields_[At(list.id)];
    f.index = itemIndex(list.id);
    f.text = f.index >= 0 ? listText(list.id) : std::string(LaidOut(list.name).text);
    f.selectionStart = f.selectionEnd = f.text.size();
  }
}

// The index is read back from the base after the set, so one that names no entry is stored as -1.
// Both selection ends sit at the text's end: "50 mm" gives 5 and 5.
void WebControls::setItemIndex(List list, int index) {
  MemoryControls::setItemIndex(list, index);
  const std::string shown = listText(list);
  fields_[At(list)] = {shown, itemIndex(list), shown.size(), shown.size()};
}

void WebControls::setFocus(Widget widget) {
  MemoryControls::setFocus(widget);
  focusRequest_ = widget;
}

// Calls the base setter, not this class's override, which would replace the typed text and
// highlight with the entry's own.
void WebControls::setField(List list, const ListField& field) {
  MemoryControls::setItemIndex(list, field.index);
  fields_[At(list)] = field;
  fields_[At(list)].index = itemIndex(list);
}

std::optional<Widget> WebControls::takeFocusRequest() {
  return std::exchange(focusRequest_, std::nullopt);
}

}  // namespace calvora
