// The window layout's walks, and the compile-time checks that tie it to the named controls.
#include "window_layout.h"

#include <algorithm>

#include "tables.h"

namespace calvora {
namespace {

// Holds when each row's name is found in the layout with the given kind. Being consteval, it runs
// only while compiling, so a mismatch stops the build at the static_assert below.
template <typename Row, std::size_t N>
consteval bool AllLaidOutAs(const Row (&rows)[N], ControlKind kind) {
  for (const Row& row : rows) {
    const LaidOutControl* c = FindLaidOut(row.name);
    if (c == nullptr || c->kind != kind) return false;
  }
  return true;
}

consteval bool EveryWidgetLaidOut() {
  for (const auto& w : kWidgets) {
    if (FindLaidOut(w.name) == nullptr) return false;
  }
  return true;
}

// Names unique, every parent a group laid out before its children, tab places 0..n-1 once each.
consteval bool WellFormed() {
  int tabStops = 0;
  for (std::size_t k = 0; k < std::size(kWindowLayout); ++k) {
    const LaidOutControl& c = kWindowLayout[k];
    // A lookup by name yields one entry, so if two controls shared a name, at least one of them
    // would not find itself.
    if (FindLaidOut(c.name) != &c) return false;
    if (!c.parent.empty()) {
      const LaidOutControl* parent = FindLaidOut(c.parent);
      // Both pointers lie in the layout array, so their order is the layout order; >= also refuses
      // a control that is its own parent.
      if (parent == nullptr || parent->kind != ControlKind::Group || parent >= &c) return false;
    }
    if (c.tabIndex >= 0) ++tabStops;
  }
  // With n tab stops, finding each place below n exactly once rules out gaps and duplicates:
  // indices 0, 1, 1 fail at place 1, and 0, 2 fail there too.
  for (int place = 0; place < tabStops; ++place) {
    const auto at = [place](const LaidOutControl& c) { return c.tabIndex == place; };
    if (std::count_if(std::begin(kWindowLayout), std::end(kWindowLayout), at) != 1) return false;
  }
  return FindLaidOut(kStartingFocus) != nullptr;
}

static_assert(AllLaidOutAs(kLists, ControlKind::List));
static_assert(AllLaidOutAs(kEdits, ControlKind::Edit));
static_assert(AllLaidOutAs(kBoxes, ControlKind::Result));
static_assert(EveryWidgetLaidOut());
static_assert(LaidOut(kRadioName).kind == ControlKind::RadioGroup);
static_assert(WellFormed());

}  // namespace

std::vector<const LaidOutControl*> TabOrder() {
  std::vector<const LaidOutControl*> order;
  for (const LaidOutControl& c : kWindowLayout) {
    if (c.tabIndex >= 0) order.push_back(&c);
  }
  // The projection reads tabIndex through each pointer. WellFormed has proved the places distinct,
  // so the unstable sort meets no ties.
  std::ranges::sort(order, {}, &LaidOutControl::tabIndex);
  return order;
}

std::vector<std::string> StartingItems(const LaidOutControl& control) {
  if (control.kind == ControlKind::RadioGroup) {
    return {std::begin(kRadioOptions), std::end(kRadioOptions)};
  }
  if (control.kind != ControlKind::List) return {};
  for (const auto& list : kLists) {
    // The control is tied to its list by name, and the entries come in ListEntries' default
    // language, French. A list control matching no row starts empty.
    if (list.name == control.name) return ListEntries(list.id);
  }
  return {};
}

}  // namespace calvora
