// The in-memory controls: the main window in its designed starting state, and the event rules of
// the code setters (edit text, list index, radio group index).
#include "window_model/memory_controls.h"

#include <algorithm>
#include <cstddef>

#include "calc/tables.h"
#include "window_model/window_layout.h"

namespace calvora {

// Keeps the window's state in arrays with one slot per control, filled here from the layout table
// and the lists' entries. Setters write a slot and the getters read it back. Only setText and
// setRadioIndex raise events, and only when the value really changes; a caller that selects a list
// entry has to raise that event itself.
MemoryControls::MemoryControls(Language language) {
  for (const auto& list : kLists) {
    lists_[At(list.id)].entries = ListEntries(list.id, language);
    // The entries must be in place first, since setItemIndex checks the index against their count
    // and would turn a designed 6 into -1 on an empty list.
    setItemIndex(list.id, LaidOut(list.name).index);
  }
  for (const auto& edit : kEdits) edits_[At(edit.id)] = LaidOut(edit.name).text;
  radio_ = LaidOut(kRadioName).index;
  boxColours_.fill(BoxColour::Normal);
  for (const auto& widget : kWidgets) {
    enabled_[At(widget.id)] = LaidOut(widget.name).enabled;
    visible_[At(widget.id)] = LaidOut(widget.name).visible;
  }
}

int MemoryControls::itemIndex(List list) const {
  return lists_[At(list)].index;
}

int MemoryControls::itemCount(List list) const {
  return static_cast<int>(lists_[At(list)].entries.size());
}

void MemoryControls::setItemIndex(List list, int index) {
  // An index out of range clears the selection rather than moving to the nearest entry, as
  // setRadioIndex would.
  lists_[At(list)].index = index >= 0 && index < itemCount(list) ? index : -1;
}

std::string MemoryControls::text(Edit edit) const {
  return edits_[At(edit)];
}

void MemoryControls::setText(Edit edit, std::string_view text) {
  std::string& current = edits_[At(edit)];
  if (current == text) return;
  // Stored before the event goes out, so a handler that calls text() reads the new value.
  current = text;
  if (events_) events_->changed(SenderOf(edit));
}

void MemoryControls::setRadioIndex(int index) {
  const int clamped = std::clamp(index, -1, kRadioCount - 1);
  if (clamped == radio_) return;
  radio_ = clamped;
  // Clearing the choice with -1 is stored but raises nothing.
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
  // The index is -1 or within the entries, because setItemIndex is its only writer and the entries
  // stay fixed after construction.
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
