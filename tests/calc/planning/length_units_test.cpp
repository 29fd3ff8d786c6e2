// Distances in feet: decimal feet by the metres' rule, and feet and inches as a scale reads them.
#include "calc/planning/length_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace calvora;  // the _ext literals

TEST(LengthUnits, FeetAndInches) {
  const struct {
    Extended metres;
    int digits;
    const char* text;
  } kCases[] = {
      // To the inch from 2 ft, a whole foot with its 0 in, and the inch carried into the foot.
      {3.81_ext, 4, "12 ft 6 in"},
      {3.6576_ext, 4, "12 ft 0 in"},
      {0.61_ext, 4, "2 ft 0 in"},
      {0.6095_ext, 4, "2 ft 0 in"},   // 23,996 in: 24,0 to the tenth, so read to the inch
      {3.6570_ext, 4, "12 ft 0 in"},  // 143,98 in
      {30.4_ext, 4, "99 ft 9 in"},
      // From 100 ft to the foot, 99 ft 11,8 in included.
      {30.475_ext, 4, "100 ft"},
      {30.48_ext, 4, "100 ft"},
      {45.72_ext, 4, "150 ft"},
      // Closer than 2 ft to the tenth, the tenth always written; below an inch two digits.
      {0.6_ext, 4, "1 ft 11,6 in"},
      {0.381_ext, 4, "1 ft 3,0 in"},
      {0.3048_ext, 4, "1 ft 0,0 in"},
      {0.3045_ext, 4, "1 ft 0,0 in"},  // 11,988 in
      {0.2_ext, 4, "7,9 in"},
      {0.0253_ext, 4, "1,0 in"},  // 0,996 in
      {0.01_ext, 4, "0,39 in"},
      // More digits when asked, so that close shots of a stack read apart.
      {0.30012_ext, 5, "11,816 in"},
      {0.30008_ext, 5, "11,814 in"},
      {10.0_ext, 6, "32 ft 9,701 in"},
      {0.001_ext, 6, "0,03937 in"},
      {1e300_ext, 4, "3,281E300 ft"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LengthText(c.metres, Units::FeetAndInches, ",", c.digits), c.text) << c.text;
  }
  EXPECT_EQ(LengthText(0.6_ext, Units::FeetAndInches, ".", 4), "1 ft 11.6 in");
  EXPECT_EQ(LengthText(1e15_ext, Units::FeetAndInches, ",", 18), "3,281E15 ft");
}

TEST(LengthUnits, DecimalFeetFollowTheMetresRule) {
  EXPECT_EQ(LengthText(10.0_ext, Units::Metres, ",", 4), "10,000 m");
  EXPECT_EQ(LengthText(10.0_ext, Units::Feet, ",", 4), "32,810 ft");
  EXPECT_EQ(LengthText(0.3_ext, Units::Feet, ".", 4), "0.9843 ft");
  EXPECT_EQ(LengthText(0.003_ext, Units::Feet, ",", 6), "0,00984252 ft");
  EXPECT_EQ(FromUnits(10.0_ext, Units::Feet), 10.0_ext * 0.3048_ext);
  // A foot typed, through metres and back.
  EXPECT_EQ(LengthText(FromUnits(1.0_ext, Units::Feet), Units::Feet, ",", 4), "1,000 ft");
  EXPECT_EQ(LengthText(0.99994_ext * 0.3048_ext, Units::Feet, ",", 4), "0,9999 ft");
  EXPECT_EQ(LengthText(0.99996_ext * 0.3048_ext, Units::Feet, ",", 5), "0,99996 ft");
}

}  // namespace
