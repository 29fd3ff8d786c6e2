// The in-memory controls: the designed state of the main window and the event rules of the code
// setters (edit text, list index, radio group index).
#include "memory_controls.h"

#include <algorithm>
#include <cstddef>

#include "tables.h"

namespace calvora {

namespace {

// Keeps the window's controls as plain arrays indexed by enum value, which At converts to a
// subscript. The constructor sets the starting state, and getters and setters then work on the
// same arrays. Writing an edit's text or the radio index notifies events_ when the value changes.
// List, box, enabled and visible writes are stored silently.
constexpr std::size_t At(auto e) {
  return static_cast<std::size_t>(e);
}

constexpr int kRadioCount = 2;  // "Calculé", "Imposé"

}  // namespace

MemoryControls::MemoryControls() {
  // Entries are loaded before an index is set, since listText uses the index as a subscript into
  // them.
  for (List l : {List::Format, List::Focale, List::Ouverture})
    lists_[At(l)].entries = ListEntries(l);
  lists_[At(List::Focale)].index = 6;     // "18 mm"
  lists_[At(List::Ouverture)].index = 5;  // "F/5,6"
  boxColours_.fill(BoxColour::Normal);
  enabled_.fill(true);
  visible_.fill(true);
  enabled_[At(Widget::FrmDiff)] = false;
  enabled_[At(Widget::AutreFoc)] = false;
  enabled_[At(Widget::FocDiff)] = false;
  visible_[At(Widget::CConf)] = false;
}

int MemoryControls::itemIndex(List list) const {
  return lists_[At(list)].index;
}

int MemoryControls::itemCount(List list) const {
  return static_cast<int>(lists_[At(list)].entries.size());
}

void MemoryControls::setItemIndex(List list, int index) {
  // Any index outside the entries becomes -1, for which listText returns an empty string.
  lists_[At(list)].index = index >= 0 && index < itemCount(list) ? index : -1;
}

std::string MemoryControls::text(Edit edit) const {
  return edits_[At(edit)];
}

void MemoryControls::setText(Edit edit, std::string_view text) {
  std::string& current = edits_[At(edit)];
  // Writing the same text again raises no event, so a handler that writes back an unchanged value
  // does not trigger itself again.
  if (current == text) return;
  current = text;
  if (events_) events_->changed(SenderOf(edit));
}

void MemoryControls::setRadioIndex(int index) {
  // An index of 5 is stored as 1, and -7 as -1.
  const int clamped = std::clamp(index, -1, kRadioCount - 1);
  if (clamped == radio_) return;
  radio_ = clamped;
  // Clearing the group to -1 is stored but not announced.
  if (radio_ >= 0 && events_) events_->changed(Sender::CalculCoC);
}

void MemoryControls::setBoxText(Box box, std::string_view text) {
  boxTexts_[At(box)] = text;
}

void MemoryControls::setBoxColour(Box box, BoxColour colour) {
  boxColours_[At(box)] = colour;
}

void MemoryControls::setEnabled(Widget widget, bool enabled) {
  enabled_[At(widget)] = enabled;
}

void MemoryControls::setVisible(Widget widget, bool visible) {
  visible_[At(widget)] = visible;
}

std::string MemoryControls::listText(List list) const {
  const ListState& l = lists_[At(list)];
  return l.index >= 0 ? l.entries[At(l.index)] : std::string();
}

const std::string& MemoryControls::boxText(Box box) const {
  return boxTexts_[At(box)];
}

BoxColour MemoryControls::boxColour(Box box) const {
  return boxColours_[At(box)];
}

bool MemoryControls::enabled(Widget widget) const {
  return enabled_[At(widget)];
}

bool MemoryControls::visible(Widget widget) const {
  return visible_[At(widget)];
}

}  // namespace calvora
