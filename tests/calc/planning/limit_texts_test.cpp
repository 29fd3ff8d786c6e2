// How the planning tools write distances: as the window from 1 m on, with four significant
// digits or more below it, and a focus stack with as many digits as its shots need to differ.
#include "calc/planning/limit_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace {

using namespace calvora;  // the _ext literals

struct TextCase {
  friend void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }
  const char* name;
  Extended metres;
  int digits;
  std::string text;
};

class PlanningDistance : public testing::TestWithParam<TextCase> {};

TEST_P(PlanningDistance, WritesEnoughDigits) {
  const TextCase& c = GetParam();
  EXPECT_EQ(PlanningDistanceText(c.metres, ",", c.digits), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Planning, PlanningDistance,
    testing::Values(TextCase{"FromOneMetreAsTheWindow", 2.857142_ext, 4, "2,857 m"},
                    TextCase{"OneMetre", 1, 4, "1,000 m"},
                    TextCase{"LongDistanceAsTheWindow", 12345.678_ext, 6, "1,235E4 m"},
                    TextCase{"BelowOneMetre", 0.5_ext, 4, "0,5000 m"},
                    TextCase{"JustBelowOneMetre", 0.9999_ext, 4, "0,9999 m"},
                    TextCase{"Centimetres", 0.0601234_ext, 4, "0,06012 m"},
                    TextCase{"CarryKeepsTheDecimals", 0.099996_ext, 4, "0,10000 m"},
                    TextCase{"Millimetres", 0.00123456_ext, 4, "0,001235 m"},
                    TextCase{"MoreDigits", 0.0501003_ext, 6, "0,0501003 m"},
                    TextCase{"BelowATenthOfAMillimetre", 0.00005_ext, 4, "5E-5 m"},
                    TextCase{"ZeroAsTheWindow", 0, 4, "0,000 m"},
                    TextCase{"NegativeAsTheWindow", -0.5_ext, 4, "-0,500 m"}),
    RowName());

TEST(PlanningDistance, DigitsToTellNeighboursApart) {
  EXPECT_EQ(DigitsToTellApart({}), 4);
  EXPECT_EQ(DigitsToTellApart({0.06012_ext, 0.06013_ext, 0.06013_ext}), 4);
  EXPECT_EQ(DigitsToTellApart({0.0501003_ext, 0.0501002_ext}), 6);
  // Above 1 m the window's notation stays, whatever the digits.
  EXPECT_EQ(DigitsToTellApart({2.0001_ext, 2.0002_ext}), 18);
}

}  // namespace
