// Which boxes a failing pass writes, empties or tints, by the step that fails. Each case starts
// from the results of other inputs, so that a text left from them would be caught: no box may
// keep a text computed from other inputs than the current ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

enum class Expect { New, Empty };

struct Case {
  friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
  const char* name;
  Inputs in;
  Expect equivalSpeed, cercle;  // FocEquival and VitesseMin; CercleConf
  bool inner;                   // inner failure: HyperFoc new, the six others emptied
};

// Earlier results: 100 mm at F/2, subject at 166 m (every box filled, none tinted).
const Inputs kEarlier = {.focale = 14, .ouverture = 2, .distance = "166"};
// New texts of the boxes a failing pass still writes, at the default 50 mm and F/5,6.
const std::map<Box, std::string> kNew = {{Box::FocEquival, "50 mm"},
                                         {Box::VitesseMin, "1/55 s"},
                                         {Box::CercleConf, "0,0300 mm"},
                                         {Box::HyperFoc, "14,880 m"}};

constexpr Expect kNewBox = Expect::New, kEmpty = Expect::Empty;

const Case kCases[] = {
    // Failures in steps 1 to 3: nothing of this pass is shown.
    {"Step1OtherFocalUnusable", {.focale = 21, .focDiff = "x"}, kEmpty, kEmpty, false},
    {"Step1OtherFocalNegative", {.focale = 21, .focDiff = "-50"}, kEmpty, kEmpty, false},
    {"Step1OtherFocalZero", {.focale = 21, .focDiff = "0"}, kEmpty, kEmpty, false},
    {"Step1OtherFocalMinusZero", {.focale = 21, .focDiff = "-0"}, kEmpty, kEmpty, false},
    {"Step1FocaleWithoutSelection", {.focale = -1}, kEmpty, kEmpty, false},
    {"Step2OtherFormatUnusable",
     {.format = 12, .frmH = "36", .frmV = "24.0"},
     kEmpty,
     kEmpty,
     false},
    {"Step2OtherFormatLongSideZero",
     {.format = 12, .frmH = "0", .frmV = "24"},
     kEmpty,
     kEmpty,
     false},
    {"Step2OtherFormatShortSideNegative",
     {.format = 12, .frmH = "36", .frmV = "-24"},
     kEmpty,
     kEmpty,
     false},
    {"Step2OtherFormatBothNegative",
     {.format = 12, .frmH = "-36", .frmV = "-24"},
     kEmpty,
     kEmpty,
     false},
    {"Step3FormatWithoutSelection", {.format = -1}, kEmpty, kEmpty, false},
    // Failures in step 5: the equivalent focal length and the speed are this pass's.
    {"Step5ImposedCircleUnusable", {.calculCoC = 1, .cConf = ""}, kNewBox, kEmpty, false},
    {"Step5ImposedCircleZero", {.calculCoC = 1, .cConf = "0"}, kNewBox, kEmpty, false},
    {"Step5ImposedCircleNegative", {.calculCoC = 1, .cConf = "-0,02"}, kNewBox, kEmpty, false},
    // Failures in step 7: the circle of confusion is this pass's too.
    {"Step7OverflowOfATinyCircle", {.calculCoC = 1, .cConf = "1E-4940"}, kNewBox, kNewBox, false},
    {"Step7OuvertureWithoutSelection", {.ouverture = -1}, kNewBox, kNewBox, false},
    {"InnerDistanceUnusable", {.distance = "-5"}, kNewBox, kNewBox, true},
};

class FailureRegions : public testing::TestWithParam<Case> {};

TEST_P(FailureRegions, WriteEmptyAndTintTheRightBoxes) {
  const Case& c = GetParam();
  Window w;
  w.Start();
  w.Compute(kEarlier);
  std::map<Box, std::string> earlier;
  for (Box b : kAllBoxes) {
    earlier[b] = w.controls.boxText(b);
    ASSERT_FALSE(earlier[b].empty()) << BoxName(b);
  }
  ASSERT_TRUE(w.Tinted().empty());

  w.Compute(c.in);

  const auto expected = [&](Box b, Expect e) {
    switch (e) {
      case Expect::New:
        return b == Box::CercleConf && c.in.calculCoC == 1 ? std::string("0,0000 mm") : kNew.at(b);
      case Expect::Empty:
        return std::string();
    }
    return std::string();
  };
  EXPECT_EQ(w.controls.boxText(Box::FocEquival), expected(Box::FocEquival, c.equivalSpeed));
  EXPECT_EQ(w.controls.boxText(Box::VitesseMin), expected(Box::VitesseMin, c.equivalSpeed));
  EXPECT_EQ(w.controls.boxText(Box::CercleConf), expected(Box::CercleConf, c.cercle));
  const Expect hyperFoc = c.inner ? Expect::New : Expect::Empty;
  EXPECT_EQ(w.controls.boxText(Box::HyperFoc), expected(Box::HyperFoc, hyperFoc));
  for (Box b : {Box::DistMin, Box::DistMax, Box::Calvora}) {
    EXPECT_EQ(w.controls.boxText(b), "") << BoxName(b);
  }
  for (Box b : {Box::Gr, Box::ChObjH, Box::ChObjV}) {
    EXPECT_EQ(w.controls.boxText(b), "") << BoxName(b);
  }

  const std::vector<Box> tinted =
      c.inner
          ? std::vector{Box::Gr, Box::ChObjH, Box::ChObjV, Box::DistMin, Box::DistMax, Box::Calvora}
          : std::vector(std::begin(kValidityBoxes), std::end(kValidityBoxes));
  std::vector<Box> sorted = tinted;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Box> actual = w.Tinted();
  std::sort(actual.begin(), actual.end());
  EXPECT_EQ(actual, sorted);
}

INSTANTIATE_TEST_SUITE_P(Calcul, FailureRegions, testing::ValuesIn(kCases), RowName());

// A pass that succeeds after a failing one fills every box again and tints none: no box keeps
// the failure's emptiness or colour.
TEST(FailureRegions, ASuccessfulPassAfterAFailureRestoresEveryBox) {
  for (const Inputs& failing : {Inputs{.distance = "-5"}, Inputs{.focale = -1}}) {
    Window w;
    w.Start();
    w.Compute(failing);
    ASSERT_FALSE(w.Tinted().empty());
    w.Compute({});
    for (Box b : kAllBoxes) EXPECT_NE(w.controls.boxText(b), "") << BoxName(b);
    EXPECT_TRUE(w.Tinted().empty());
    EXPECT_EQ(w.controls.boxText(Box::HyperFoc), "14,880 m");
  }
}

// After an inner failure, an outer failure leaves no box of either pass: the field boxes stay
// empty and take the tint, and the boxes the failing pass did not reach are emptied too.
TEST(FailureRegions, OuterFailureAfterAnInnerOneShowsNothingOld) {
  Window w;
  w.Start();
  w.Compute({.distance = "-5"});
  w.Compute({.focale = -1, .distance = "-5"});
  for (Box b : {Box::Gr, Box::ChObjH, Box::ChObjV, Box::HyperFoc}) {
    EXPECT_EQ(w.controls.boxText(b), "") << BoxName(b);
    EXPECT_EQ(w.controls.boxColour(b), BoxColour::Tint) << BoxName(b);
  }
  for (Box b : {Box::FocEquival, Box::VitesseMin, Box::CercleConf}) {
    EXPECT_EQ(w.controls.boxText(b), "") << BoxName(b);
  }
}

// A window may report an index beyond its list; such a lookup fails like -1 and reads nothing.
struct RawIndex {
  friend void PrintTo(const RawIndex& row, std::ostream* out) { *out << row.name; }
  const char* name;
  List list;
  int index;
  bool writesEquivalent;  // the failure comes after FocEquival is written
};

class IndexOutsideTable : public testing::TestWithParam<RawIndex> {};

TEST_P(IndexOutsideTable, FailsTheOuterRegion) {
  const RawIndex& r = GetParam();
  Window w;
  w.Start();
  w.Compute(kEarlier);
  w.controls.forcedIndex[static_cast<std::size_t>(r.list)] = r.index;
  w.Compute({});
  EXPECT_EQ(w.controls.boxText(Box::FocEquival), r.writesEquivalent ? "50 mm" : "");
  for (Box b : kValidityBoxes) {
    EXPECT_EQ(w.controls.boxText(b), "") << BoxName(b);
    EXPECT_EQ(w.controls.boxColour(b), BoxColour::Tint) << BoxName(b);
  }
}

INSTANTIATE_TEST_SUITE_P(Calcul, IndexOutsideTable,
                         testing::Values(RawIndex{"FormatPastTheEnd", List::Format, 13, false},
                                         RawIndex{"FormatFarBelow", List::Format, -7, false},
                                         RawIndex{"FocalePastTheEnd", List::Focale, 22, false},
                                         RawIndex{"FocaleFarAbove", List::Focale, 1000000, false},
                                         RawIndex{"OuverturePastTheEnd", List::Ouverture, 11, true},
                                         RawIndex{"OuvertureBelow", List::Ouverture, -2, true}),
                         RowName());

}  // namespace
}  // namespace calvora::test
