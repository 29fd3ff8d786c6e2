// The window model plays what a user does and finds the product as it expects; the same model
// checks every sequence the window fuzzer invents.
#include "testing/window_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/row_name.h"

namespace calvora::testing {
namespace {

using calvora::PrintTo;

int LastEntry(const WindowModel& w, List list) {
  return w.controls().itemCount(list) - 1;
}

struct Sequence {
  const char* name;
  std::function<void(WindowModel&)> play;
  Box box;            // a box the user then reads
  std::string shows;  // what it shows
};

const Sequence kSequences[] = {
    {"Defaults", [](WindowModel&) {}, Box::DistMax, "30,180 m"},
    {"OtherFormatThenApertures",
     [](WindowModel& w) {
       w.ChooseListEntry(List::Format, LastEntry(w, List::Format));
       w.Type(Edit::FrmH, "36");
       w.Type(Edit::FrmV, "24");
       w.ChooseListEntry(List::Ouverture, 0);
       w.ChooseListEntry(List::Ouverture, 1);
     },
     Box::FocEquival, "50 mm"},
    {"FocalWithoutEntry", [](WindowModel& w) { w.ChooseListEntry(List::Focale, -1); },
     Box::FocEquival, ""},
    {"NegativeTypedFocal",
     [](WindowModel& w) {
       w.ChooseListEntry(List::Focale, LastEntry(w, List::Focale));
       w.Type(Edit::FocDiff, "-50");
     },
     Box::Gr, ""},
    {"ImposedCircleThenDefaults",
     [](WindowModel& w) {
       w.ClickOption(1);
       w.Type(Edit::CConf, "0");
       w.PressDefaults();
     },
     Box::CercleConf, "0,0300 mm"},
    {"SeparatorChange",
     [](WindowModel& w) {
       w.ChangeSeparator(".");
       w.Type(Edit::Distance, "15");
     },
     Box::DistMin, "7.483 m"},
};

class WindowModelTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(WindowModelTest, FindsTheWindowAsItExpects) {
  WindowModel w;
  EXPECT_NO_THROW({
    w.Start("");
    GetParam().play(w);
  });
  EXPECT_EQ(w.controls().boxText(GetParam().box), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Sequences, WindowModelTest, ::testing::ValuesIn(kSequences), RowName());

// A model that never disagrees would check nothing: a box changed behind its back is seen.
TEST(WindowModelTest, SeesABoxChangedBehindItsBack) {
  WindowModel w;
  w.Start("");
  const_cast<MemoryControls&>(w.controls()).setBoxText(Box::HyperFoc, "1 m");
  EXPECT_THROW(w.Type(Edit::Distance, "10"), ModelMismatch);
}

}  // namespace
}  // namespace calvora::testing
