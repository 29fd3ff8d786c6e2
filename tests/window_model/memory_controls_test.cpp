// The in-memory controls: the designed state, and which code setters raise events.
#include "window_model/memory_controls.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

// Records each event with the state the handler would see.
class Probe : public ControlEvents {
 public:
  // The controls must outlive the probe, which keeps only a reference. The tests declare the
  // controls first, so they are destroyed last.
  explicit Probe(const MemoryControls& c) : c_(c) {}
  // Reads the controls while the setter is still raising the event. A setter that raised it before
  // storing the new value would leave the old value here, and the test would see it.
  void changed(Sender sender) override {
    fired.push_back(sender);
    distanceSeen = c_.text(Edit::Distance);
    radioSeen = c_.radioIndex();
  }
  std::vector<Sender> fired;
  std::string distanceSeen;
  // No radio row expects -2, since results there are -1, 0 or 1, so an index that was never
  // recorded cannot pass for a real one.
  int radioSeen = -2;

 private:
  const MemoryControls& c_;
};

// The state before any default, handler or settings load has run, with no listener attached. It
// differs from a started window, where the format is 24 x 36 mm and the focal length 50 mm.
TEST(MemoryControls, DesignedState) {
  const MemoryControls c;
  EXPECT_EQ(c.itemIndex(List::Format), -1);
  EXPECT_EQ(c.listText(List::Format), "");
  EXPECT_EQ(c.itemIndex(List::Focale), 6);
  EXPECT_EQ(c.listText(List::Focale), "18 mm");
  EXPECT_EQ(c.itemIndex(List::Ouverture), 5);
  EXPECT_EQ(c.listText(List::Ouverture), "F/5,6");
  // The last entry of each list has index count - 1: 12 for the other format and 21 for the other
  // focal length. Tests that select those entries by number depend on these counts.
  EXPECT_EQ(c.itemCount(List::Format), 13);
  EXPECT_EQ(c.itemCount(List::Focale), 22);
  EXPECT_EQ(c.itemCount(List::Ouverture), 11);
  for (Edit e : {Edit::FocDiff, Edit::FrmH, Edit::FrmV, Edit::CConf, Edit::Distance}) {
    EXPECT_EQ(c.text(e), "");
  }
  EXPECT_EQ(c.radioIndex(), 0);
  EXPECT_FALSE(c.enabled(Widget::FrmDiff));
  // The two side fields begin enabled although FrmDiff does not. They become disabled once
  // FormatChange has run on a listed format.
  EXPECT_TRUE(c.enabled(Widget::FrmH));
  EXPECT_TRUE(c.enabled(Widget::FrmV));
  EXPECT_FALSE(c.enabled(Widget::AutreFoc));
  EXPECT_FALSE(c.enabled(Widget::FocDiff));
  EXPECT_FALSE(c.visible(Widget::CConf));
  EXPECT_TRUE(c.visible(Widget::Label9));
  EXPECT_TRUE(c.visible(Widget::CercleConf));
  for (Box b : kAllBoxes) {
    EXPECT_EQ(c.boxText(b), "") << BoxName(b);
    EXPECT_EQ(c.boxColour(b), BoxColour::Normal) << BoxName(b);
  }
  EXPECT_FALSE(c.focus().has_value());
}

struct TextChange {
  friend void PrintTo(const TextChange& row, std::ostream* out) { *out << row.name; }
  const char* name;
  const char* before;
  const char* after;
  bool fires;
};

class EditText : public testing::TestWithParam<TextChange> {};

// The starting text is set before the probe is attached, so only the second setText can be
// recorded. Comparing the whole vector also catches an event raised twice.
TEST_P(EditText, FiresOnceWhenTheTextDiffers) {
  const TextChange& t = GetParam();
  MemoryControls c;
  c.setText(Edit::Distance, t.before);  // no events yet
  Probe probe(c);
  c.setEvents(&probe);
  c.setText(Edit::Distance, t.after);
  EXPECT_EQ(c.text(Edit::Distance), t.after);
  if (t.fires) {
    EXPECT_EQ(probe.fired, std::vector{Sender::Distance});
    EXPECT_EQ(probe.distanceSeen, t.after);  // the new text is in place
  } else {
    EXPECT_TRUE(probe.fired.empty());
  }
}

// The comparison is exact on the text, not on the number it stands for: "10" to "10 " fires, and
// so does a change of case alone. Emptying a filled field is a change like any other.
INSTANTIATE_TEST_SUITE_P(MemoryControls, EditText,
                         testing::Values(TextChange{"NewText", "", "10", true},
                                         TextChange{"SameText", "10", "10", false},
                                         TextChange{"OnlyCaseDiffers", "abc", "ABC", true},
                                         TextChange{"ToEmpty", "10", "", true},
                                         TextChange{"EmptyToEmpty", "", "", false},
                                         TextChange{"TrailingBlank", "10", "10 ", true}),
                         RowName());

// Every edit starts empty, so "1" is a change for each of them. The recorded order then ties each
// edit to its own sender.
TEST(MemoryControls, EachEditRaisesItsOwnEvent) {
  MemoryControls c;
  Probe probe(c);
  c.setEvents(&probe);
  for (Edit e : {Edit::FocDiff, Edit::FrmH, Edit::FrmV, Edit::CConf, Edit::Distance}) {
    c.setText(e, "1");
  }
  EXPECT_EQ(probe.fired, (std::vector{Sender::FocDiff, Sender::FrmH, Sender::FrmV, Sender::CConf,
                                      Sender::Distance}));
}

struct IndexSet {
  friend void PrintTo(const IndexSet& row, std::ostream* out) { *out << row.name; }
  const char* name;
  int index;
  int selected;
  const char* text;
};

class ListIndex : public testing::TestWithParam<IndexSet> {};

// Unlike a text, an index set by code stays silent even when the selection moves. Code that needs
// the list's handler to run must raise the event itself.
TEST_P(ListIndex, NamesAnEntryOrNothingAndNeverFires) {
  const IndexSet& s = GetParam();
  MemoryControls c;
  Probe probe(c);
  c.setEvents(&probe);
  c.setItemIndex(List::Format, s.index);
  EXPECT_EQ(c.itemIndex(List::Format), s.selected);
  EXPECT_EQ(c.listText(List::Format), s.text);
  EXPECT_TRUE(probe.fired.empty());
}

// With 13 entries the valid indices are 0 to 12, and anything outside reads back as -1 with an
// empty text. The two extreme integers check that the range test holds at the limits of int.
INSTANTIATE_TEST_SUITE_P(MemoryControls, ListIndex,
                         testing::Values(IndexSet{"First", 0, 0, "3,4 x 4,5 mm (1/3,2 \"]"},
                                         IndexSet{"Last", 12, 12, "Autre Format (mm)"},
                                         IndexSet{"OnePastTheEnd", 13, -1, ""},
                                         IndexSet{"None", -1, -1, ""},
                                         IndexSet{"BelowNone", -5, -1, ""},
                                         IndexSet{"Huge", INT_MAX, -1, ""},
                                         IndexSet{"MostNegative", INT_MIN, -1, ""}),
                         RowName());

struct RadioSet {
  friend void PrintTo(const RadioSet& row, std::ostream* out) { *out << row.name; }
  const char* name;
  int before;
  int value;
  int after;
  bool fires;
};

class RadioIndex : public testing::TestWithParam<RadioSet> {};

// The value is clamped first: above 1 becomes 1, below 0 becomes -1. An event follows only if the
// clamped index differs from the old one and is not -1. So 5 fires from 0 but not from 1, and -3
// from 0 moves to -1 in silence.
TEST_P(RadioIndex, ClampsAndFiresOnAMoveToAChoice) {
  const RadioSet& r = GetParam();
  MemoryControls c;
  // Set without a listener, so the move to the starting index is not counted.
  c.setRadioIndex(r.before);
  Probe probe(c);
  c.setEvents(&probe);
  c.setRadioIndex(r.value);
  EXPECT_EQ(c.radioIndex(), r.after);
  if (r.fires) {
    EXPECT_EQ(probe.fired, std::vector{Sender::CalculCoC});
    EXPECT_EQ(probe.radioSeen, r.after);  // the new index is in place
  } else {
    EXPECT_TRUE(probe.fired.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(MemoryControls, RadioIndex,
                         testing::Values(RadioSet{"ToImposed", 0, 1, 1, true},
                                         RadioSet{"ToComputed", 1, 0, 0, true},
                                         RadioSet{"Unchanged", 0, 0, 0, false},
                                         RadioSet{"FiveActsAsOne", 0, 5, 1, true},
                                         RadioSet{"FiveWhenAlreadyOne", 1, 5, 1, false},
                                         RadioSet{"HugeActsAsOne", 0, INT_MAX, 1, true},
                                         RadioSet{"MinusThreeLeavesNoChoice", 0, -3, -1, false},
                                         RadioSet{"MostNegative", 1, INT_MIN, -1, false},
                                         RadioSet{"FromNoChoiceToComputed", -1, 0, 0, true}),
                         RowName());

}  // namespace
}  // namespace calvora::test
