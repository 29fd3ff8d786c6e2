// The window layout's walks, and the compile-time checks that tie it to the named controls.
#include "window_model/window_layout.h"

#include <algorithm>

#include "calc/tables.h"

namespace calvora {
namespace {

// Checks the layout table against the lists of named controls while compiling, then serves it to
// the front ends at run time. The checks look rows up by name and stop the build on a mismatch.
// MemoryControls relies on this: its constructor passes the same names to LaidOut, which throws
// for an unknown one. TabOrder and StartingItems read the same table.
template <typename Row, std::size_t N>
consteval bool AllLaidOutAs(const Row (&rows)[N], ControlKind kind) {
  for (const Row& row : rows) {
    const int k = LaidOutIndex(row.name);
    if (k < 0 || kWindowLayout[static_cast<std::size_t>(k)].kind != kind) return false;
  }
  return true;
}

consteval bool EveryWidgetLaidOut() {
  for (const auto& w : kWidgets) {
    if (LaidOutIndex(w.name) < 0) return false;
  }
  return true;
}

// Names unique, every parent a group laid out before its children, tab places 0..n-1 once each.
consteval bool WellFormed() {
  int tabStops = 0;
  for (std::size_t k = 0; k < std::size(kWindowLayout); ++k) {
    const LaidOutControl& c = kWindowLayout[k];
    // The lookup returns the first row of a name, so a repeat in row 9 of a name from row 3 gives
    // 3 and fails.
    if (LaidOutIndex(c.name) != static_cast<int>(k)) return false;
    if (!c.parent.empty()) {
      const int parent = LaidOutIndex(c.parent);
      // Requiring an earlier row also rules out a control that is its own parent, and any cycle.
      if (parent < 0 || parent >= static_cast<int>(k)) return false;
      if (kWindowLayout[static_cast<std::size_t>(parent)].kind != ControlKind::Group) return false;
    }
    if (c.tabIndex >= 0) ++tabStops;
  }
  for (int place = 0; place < tabStops; ++place) {
    const auto at = [place](const LaidOutControl& c) { return c.tabIndex == place; };
    // With n tab stops and each place from 0 to n - 1 taken exactly once, no row is left to hold a
    // place beyond n - 1.
    if (std::count_if(std::begin(kWindowLayout), std::end(kWindowLayout), at) != 1) return false;
  }
  return LaidOutIndex(kStartingFocus) >= 0;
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
    // Hidden and disabled controls are included, such as CConf and FocDiff in their starting
    // state. The pointers lead into the constant table and stay valid.
    if (c.tabIndex >= 0) order.push_back(&c);
  }
  // std::sort rather than std::ranges::sort, which libc++ 14 (the WebAssembly build's) lacks.
  std::sort(order.begin(), order.end(), [](const LaidOutControl* a, const LaidOutControl* b) {
    // WellFormed rules out equal places, so the order is fully determined.
    return a->tabIndex < b->tabIndex;
  });
  return order;
}

std::vector<std::string> StartingItems(const LaidOutControl& control) {
  if (control.kind == ControlKind::RadioGroup) {
    return {std::begin(kRadioOptions), std::end(kRadioOptions)};
  }
  if (control.kind != ControlKind::List) return {};
  for (const auto& list : kLists) {
    // No language is passed, unlike in MemoryControls, so the entries come in the default one of
    // ListEntries.
    if (list.name == control.name) return ListEntries(list.id);
  }
  return {};
}

}  // namespace calvora
