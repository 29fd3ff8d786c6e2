// The calculation pass on worked examples: every box text and which boxes are tinted, starting
// from a window that shows the results of the default inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

using Shows = std::vector<std::pair<Box, std::string>>;

const Shows kDefaults = {
    {Box::FocEquival, "50 mm"},  {Box::VitesseMin, "1/55 s"}, {Box::CercleConf, "0,0300 mm"},
    {Box::HyperFoc, "14,880 m"}, {Box::DistMin, "5,993 m"},   {Box::DistMax, "30,180 m"},
    {Box::Calvora, "24,190 m"},  {Box::Gr, "0,005025"},       {Box::ChObjH, "7,164 m"},
    {Box::ChObjV, "4,776 m"},
};
const std::vector<Box> kInner = {Box::Gr,      Box::ChObjH,  Box::ChObjV,
                                 Box::DistMin, Box::DistMax, Box::Calvora};
const std::vector<Box> kOuter(std::begin(kValidityBoxes), std::end(kValidityBoxes));
// No whole number of millimetres within 32 bits for the equivalent focal length, or none for
// the speed: both boxes are emptied and tinted, the pass goes on.
const std::vector<Box> kSpeeds = {Box::FocEquival, Box::VitesseMin};
std::vector<Box> With(std::vector<Box> boxes, const std::vector<Box>& more) {
  boxes.insert(boxes.end(), more.begin(), more.end());
  return boxes;
}

struct Case {
  friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
  const char* name;
  Inputs in;
  Shows shows;              // texts that must be shown exactly; "" for an emptied box
  std::vector<Box> tinted;  // exactly these validity boxes are tinted
};

Shows InnerFailureAtDefaults() {
  return {{Box::FocEquival, "50 mm"},
          {Box::VitesseMin, "1/55 s"},
          {Box::CercleConf, "0,0300 mm"},
          {Box::HyperFoc, "14,880 m"},
          {Box::Gr, ""},
          {Box::ChObjH, ""},
          {Box::ChObjV, ""},
          {Box::DistMin, ""},
          {Box::DistMax, ""},
          {Box::Calvora, ""}};
}

// An outer failure before `kept` boxes got their new default texts: every other box is empty,
// none keeps a text of the defaults computed before.
Shows OuterFailureKeeping(std::initializer_list<Box> kept = {}) {
  Shows s = kDefaults;
  for (auto& [box, text] : s) {
    if (std::find(kept.begin(), kept.end(), box) == kept.end()) text.clear();
  }
  return s;
}

const Case kCases[] = {
    {"Defaults", {}, kDefaults, {}},
    {"SmallSensor",
     {.format = 0},
     {{Box::FocEquival, "384 mm"},
      {Box::VitesseMin, "1/422 s"},
      {Box::CercleConf, "0,0039 mm"},
      {Box::HyperFoc, "114,200 m"},
      {Box::DistMin, "9,198 m"},
      {Box::DistMax, "10,950 m"},
      {Box::Calvora, "1,757 m"},
      {Box::Gr, "0,005025"}},
     {}},
    {"OtherFormat36x24IsThe24x36", {.format = 12, .frmH = "36", .frmV = "24"}, kDefaults, {}},
    {"Shutter15mmTiesToEven",
     {.focale = 5},
     {{Box::FocEquival, "15 mm"}, {Box::VitesseMin, "1/16 s"}},
     {}},
    {"Shutter35mm", {.focale = 10}, {{Box::VitesseMin, "1/38 s"}}, {}},
    {"Shutter85mm", {.focale = 13}, {{Box::VitesseMin, "1/94 s"}}, {}},
    {"Shutter135mm", {.focale = 15}, {{Box::VitesseMin, "1/148 s"}}, {}},
    {"Shutter400mm", {.focale = 20}, {{Box::VitesseMin, "1/440 s"}}, {}},
    {"DistanceEqualToFocalLength", {.distance = "0,05"}, InnerFailureAtDefaults(), kInner},
    {"DistanceNegative", {.distance = "-5"}, InnerFailureAtDefaults(), kInner},
    {"DistanceLoneSeparatorIsZero", {.distance = ","}, InnerFailureAtDefaults(), kInner},
    {"DistanceWithPoint", {.distance = "10.5"}, InnerFailureAtDefaults(), kInner},
    {"DistanceEmpty", {.distance = ""}, InnerFailureAtDefaults(), kInner},
    {"BeyondHyperfocal",
     {.distance = "15"},
     {{Box::DistMin, "7,483 m"},
      {Box::DistMax, "Infini"},
      {Box::Calvora, "Infinie"},
      {Box::Gr, "0,003344"},
      {Box::ChObjH, "10,76 m"},
      {Box::ChObjV, "7,176 m"}},
     {}},
    {"ScientificFarLimit",
     {.focale = 14, .ouverture = 2, .distance = "166"},
     {{Box::HyperFoc, "166,700 m"},
      {Box::DistMin, "83,190 m"},
      {Box::DistMax, "3,609E4 m"},
      {Box::Calvora, "3,6E4 m"}},
     {}},
    {"ScientificObjectField",
     {.distance = "100000"},
     {{Box::Gr, "5E-7"},
      {Box::ChObjH, "7,2E4 m"},
      {Box::ChObjV, "4,8E4 m"},
      {Box::DistMin, "14,880 m"},
      {Box::DistMax, "Infini"}},
     {}},
    {"DepthUnderOneMillimetre",
     {.focale = 20, .ouverture = 0, .distance = "0,5"},
     {{Box::DistMin, "0,500 m"},
      {Box::DistMax, "0,500 m"},
      {Box::Calvora, "< 1 mm"},
      {Box::Gr, "4"},
      {Box::ChObjH, "0,009 m"},
      {Box::ChObjV, "0,006 m"}},
     {}},
    // An imposed circle of zero or less is as unusable as an unreadable one.
    {"ImposedCircleZero",
     {.calculCoC = 1, .cConf = "0"},
     OuterFailureKeeping({Box::FocEquival, Box::VitesseMin}),
     kOuter},
    {"ImposedCircleNegative",
     {.calculCoC = 1, .cConf = "-0,02"},
     OuterFailureKeeping({Box::FocEquival, Box::VitesseMin}),
     kOuter},
    {"ImposedCircleEmpty",
     {.calculCoC = 1, .cConf = ""},
     OuterFailureKeeping({Box::FocEquival, Box::VitesseMin}),
     kOuter},
    {"ImposedCircleNotANumber",
     {.calculCoC = 1, .cConf = "abc"},
     OuterFailureKeeping({Box::FocEquival, Box::VitesseMin}),
     kOuter},
    {"ImposedCircleTinyStillPositive",
     {.calculCoC = 1, .cConf = "1E-6"},
     {{Box::CercleConf, "0,0000 mm"}, {Box::HyperFoc, "4,464E5 m"}},
     {}},
    {"ImposedCircle150",
     {.calculCoC = 1, .cConf = "150"},
     {{Box::CercleConf, "1,5E2 mm"},
      {Box::HyperFoc, "0,003 m"},
      {Box::DistMin, "0,003 m"},
      {Box::DistMax, "Infini"},
      {Box::Calvora, "Infinie"}},
     {}},
    {"OtherFormatLongSideEmpty",
     {.format = 12, .frmH = "", .frmV = "24"},
     OuterFailureKeeping(),
     kOuter},
    {"OtherFormatShortSideEmpty",
     {.format = 12, .frmH = "36", .frmV = ""},
     OuterFailureKeeping(),
     kOuter},
    // A side of zero or less describes no format, even when the other gives a diagonal.
    {"OtherFormatZeroDiagonal",
     {.format = 12, .frmH = "0", .frmV = "0"},
     OuterFailureKeeping(),
     kOuter},
    {"OtherFormatLongSideZero",
     {.format = 12, .frmH = "0", .frmV = "24"},
     OuterFailureKeeping(),
     kOuter},
    {"OtherFormatShortSideZero",
     {.format = 12, .frmH = "36", .frmV = "0"},
     OuterFailureKeeping(),
     kOuter},
    {"OtherFormatNegativeSides",
     {.format = 12, .frmH = "-36", .frmV = "-24"},
     OuterFailureKeeping(),
     kOuter},
    {"OtherFormatTinySidesStillPositive",
     {.format = 12, .frmH = "0,036", .frmV = "0,024"},
     {{Box::FocEquival, "50000 mm"}, {Box::CercleConf, "0,0000 mm"}},
     {}},
    // A focal length of zero or less is unusable: no "0 mm", no "1/0 s".
    {"OtherFocalZero", {.focale = 21, .focDiff = "0"}, OuterFailureKeeping(), kOuter},
    {"OtherFocalNegative", {.focale = 21, .focDiff = "-50"}, OuterFailureKeeping(), kOuter},
    {"OtherFocalBeyond32Bits",
     {.focale = 21, .focDiff = "1E12"},
     {{Box::FocEquival, ""},
      {Box::VitesseMin, ""},
      {Box::CercleConf, "0,0300 mm"},
      {Box::HyperFoc, "5,952E21 m"},
      {Box::DistMin, ""}},
     With(kInner, kSpeeds)},
    {"OtherFocalBeyond64Bits",
     {.focale = 21, .focDiff = "1E30"},
     {{Box::FocEquival, ""},
      {Box::VitesseMin, ""},
      {Box::HyperFoc, "5,952E57 m"},
      {Box::DistMin, ""}},
     With(kInner, kSpeeds)},
    {"OtherFocalBelowHalfAMillimetre",
     {.focale = 21, .focDiff = "0,001"},
     {{Box::FocEquival, ""}, {Box::VitesseMin, ""}, {Box::HyperFoc, "0,000 m"}},
     kSpeeds},
    // 1952257861 x 1,1 rounds to 2147483647, the largest 32-bit value; one more millimetre and
    // the speed is no figure.
    {"LargestSpeed",
     {.focale = 21, .focDiff = "1952257861"},
     {{Box::FocEquival, "1952257861 mm"}, {Box::VitesseMin, "1/2147483647 s"}},
     kInner},
    {"SpeedBeyond32Bits",
     {.focale = 21, .focDiff = "1952257862"},
     {{Box::FocEquival, ""}, {Box::VitesseMin, ""}},
     With(kInner, kSpeeds)},
    // Hf is 1000 m and f 1 m: the far limit is infinite exactly when (Hf - s) + f <= 0, that is
    // from 1001 m on; a zero denominator is no failure.
    {"FarLimitDenominatorZero",
     {.focale = 21,
      .ouverture = 0,
      .calculCoC = 1,
      .focDiff = "1000",
      .cConf = "1",
      .distance = "1001"},
     {{Box::HyperFoc, "1000,000 m"},
      {Box::DistMin, "500,500 m"},
      {Box::DistMax, "Infini"},
      {Box::Calvora, "Infinie"},
      {Box::Gr, "0,001"}},
     {}},
    {"FarLimitJustShortOfHyperfocal",
     {.focale = 21,
      .ouverture = 0,
      .calculCoC = 1,
      .focDiff = "1000",
      .cConf = "1",
      .distance = "999"},
     {{Box::DistMin, "500,000 m"}, {Box::DistMax, "4,995E5 m"}, {Box::Calvora, "4,99E5 m"}},
     {}},
    {"AtHyperfocal",
     {.focale = 21,
      .ouverture = 0,
      .calculCoC = 1,
      .focDiff = "1000",
      .cConf = "1",
      .distance = "1000"},
     {{Box::DistMin, "500,300 m"}, {Box::DistMax, "1E6 m"}, {Box::Calvora, "9,995E5 m"}},
     {}},
    {"BetweenHyperfocalAndHyperfocalPlusFocal",
     {.focale = 21,
      .ouverture = 0,
      .calculCoC = 1,
      .focDiff = "1000",
      .cConf = "1",
      .distance = "1000,5"},
     {{Box::DistMin, "500,400 m"}, {Box::DistMax, "2,001E6 m"}, {Box::Calvora, "2E6 m"}},
     {}},
    {"JustBeyondHyperfocal",
     {.focale = 21,
      .ouverture = 0,
      .calculCoC = 1,
      .focDiff = "1000",
      .cConf = "1",
      .distance = "1002"},
     {{Box::DistMin, "500,700 m"}, {Box::DistMax, "Infini"}, {Box::Calvora, "Infinie"}},
     {}},
    // Hf is 0,0719 m and f 0,003 m: at 0,072 m the subject is beyond Hf, but the far limit is
    // still finite.
    {"SmallestFormatJustBeyondHyperfocal",
     {.format = 0, .focale = 0, .ouverture = 10, .distance = "0,072"},
     {{Box::HyperFoc, "0,072 m"},
      {Box::DistMin, "0,037 m"},
      {Box::DistMax, "1,774 m"},
      {Box::Calvora, "1,737 m"}},
     {}},
    {"DistanceExponentWithoutDigits",
     {.distance = "1E"},
     {{Box::DistMin, "0,940 m"},
      {Box::DistMax, "1,068 m"},
      {Box::Calvora, "0,128 m"},
      {Box::Gr, "0,05263"},
      {Box::ChObjH, "0,684 m"},
      {Box::ChObjV, "0,456 m"}},
     {}},
    {"DistanceOnlyDecimals",
     {.distance = ",5"},
     {{Box::DistMin, "0,485 m"},
      {Box::DistMax, "0,516 m"},
      {Box::Calvora, "0,030 m"},
      {Box::Gr, "0,1111"}},
     {}},
    // A list without selection names no entry: a failed lookup of the outer region.
    {"FocaleWithoutSelection", {.focale = -1}, OuterFailureKeeping(), kOuter},
    {"FormatWithoutSelection", {.format = -1}, OuterFailureKeeping(), kOuter},
    {"OuvertureWithoutSelection",
     {.ouverture = -1},
     OuterFailureKeeping({Box::FocEquival, Box::VitesseMin, Box::CercleConf}),
     kOuter},
    // The other focal length comes from FocDiff, never from entry 21 of TabFoc.
    {"OtherFocal50IsThe50mm", {.focale = 21, .focDiff = "50"}, kDefaults, {}},
};

class CalculExamples : public testing::TestWithParam<Case> {};

TEST_P(CalculExamples, ShowsExactTexts) {
  const Case& c = GetParam();
  Window w;
  w.Start();
  w.Compute(c.in);
  for (const auto& [box, text] : c.shows) {
    EXPECT_EQ(w.controls.boxText(box), text) << BoxName(box);
  }
  EXPECT_EQ(w.Tinted(), [&] {
    std::vector<Box> expected;
    for (Box b : kTintableBoxes) {
      for (Box t : c.tinted) {
        if (t == b) expected.push_back(b);
      }
    }
    return expected;
  }());
}

INSTANTIATE_TEST_SUITE_P(Calcul, CalculExamples, testing::ValuesIn(kCases), RowName());

TEST(Calcul, JustShortOfHyperfocalGivesLargePositiveDistances) {
  Window w;
  w.Start();
  w.Compute({.distance = "14,85"});
  EXPECT_EQ(w.controls.boxText(Box::DistMin), "7,445 m");
  for (Box b : {Box::DistMax, Box::Calvora}) {
    const std::string& text = w.controls.boxText(b);
    ASSERT_GT(text.size(), 2u) << BoxName(b);
    EXPECT_EQ(text.substr(text.size() - 2), " m") << text;
    EXPECT_NE(text.front(), '-') << text;
    EXPECT_GT(std::stold(text.substr(0, text.find(','))), 1000.0L) << text;
  }
  EXPECT_TRUE(w.Tinted().empty());
}

TEST(Calcul, WritesWithTheGivenSeparator) {
  TestControls controls;
  TBase base(controls, ".");
  controls.setEvents(&base);
  base.FormCreate([](TBase& b) { b.InitValDef(); });
  EXPECT_EQ(controls.boxText(Box::HyperFoc), "14.880 m");
  controls.setText(Edit::Distance, "10,5");  // a comma is not the separator now
  EXPECT_EQ(controls.boxText(Box::DistMin), "");
  controls.setText(Edit::Distance, "1.5e1");
  EXPECT_EQ(controls.boxText(Box::DistMin), "7.483 m");
}

}  // namespace
}  // namespace calvora::test
