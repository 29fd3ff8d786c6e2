// Distances in feet: decimal feet by the metres' rule, and feet and inches as a scale reads them.
#include "calc/planning/length_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace calvora;  // the _ext literals

TEST(LengthUnits, FeetAndInches) {
  const struct {
    Extended metres;
    const char* text;
  } kCases[] = {
      {3.81_ext, "12 ft 6 in"},    {3.6576_ext, "12 ft"},     {0.381_ext, "1 ft 3 in"},
      {0.2_ext, "7,9 in"},         {0.6_ext, "1 ft 11,6 in"}, {0.61_ext, "2 ft"},
      {0.6095_ext, "2 ft"},        {30.4_ext, "99 ft 9 in"},  {30.48_ext, "100 ft"},
      {45.72_ext, "150 ft"},       {0.01_ext, "0,39 in"},     {0.3048_ext, "1 ft"},
      {1e300_ext, "3,281E300 ft"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LengthText(c.metres, Units::FeetAndInches, ",", 4), c.text) << c.text;
  }
}

TEST(LengthUnits, DecimalFeetFollowTheMetresRule) {
  EXPECT_EQ(LengthText(10.0_ext, Units::Metres, ",", 4), "10,000 m");
  EXPECT_EQ(LengthText(10.0_ext, Units::Feet, ",", 4), "32,810 ft");
  EXPECT_EQ(LengthText(0.3_ext, Units::Feet, ".", 4), "0.9843 ft");
  EXPECT_EQ(LengthText(0.003_ext, Units::Feet, ",", 6), "0,00984252 ft");
  EXPECT_EQ(FromUnits(10.0_ext, Units::Feet), 10.0_ext * 0.3048_ext);
}

}  // namespace
