// Writing numbers: the fixed and the general notation with their roundings and carries, signs,
// the scientific form at both ends of the range, the separators, and integer texts.
#include "calc/extended/number_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace calvora {
namespace {

// Compares number texts character by character with expected ones. Rows of value, notation and
// text go through Show, which picks the fixed or the general formatter, and the suites below feed
// the same Display test with different groups of rows. Separate tests cover what the table does
// not carry: other separators, negative decimals for the fixed notation, values that are not
// finite, and 64-bit integers.
struct Shown {
  const char* name;
  Extended value;
  int precision;
  int decimals;  // -1: general notation
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows the expected text for a failing row
// instead of the bytes of the struct.
void PrintTo(const Shown& row, std::ostream* os) {
  *os << row.text;
}

// A negative decimals count selects the general notation. In the fixed one the precision limits
// the significant digits and the decimals the places written: 14.8809 with (4,3) keeps 14.88 and
// is filled up to 14,880.
std::string Show(const Shown& row, std::string_view separator = ",") {
  return row.decimals < 0 ? FormatGeneral(row.value, row.precision, separator)
                          : FormatFixed(row.value, row.precision, row.decimals, separator);
}

class Display : public testing::TestWithParam<Shown> {};

TEST_P(Display, WritesExactText) {
  EXPECT_EQ(Show(GetParam()), GetParam().text);
}

// Show tests the sign of decimals, so this must stay negative; 0 is a real fixed notation without
// decimals.
constexpr int kGeneral = -1;

// The program's notations: fixed (4,3) and (2,4), general 4.
INSTANTIATE_TEST_SUITE_P(
    Notations, Display,
    testing::Values(Shown{"Fixed43Plain", 14.8809_ext, 4, 3, "14,880"},
                    Shown{"Fixed43RoundsLastDecimalUp", 5.9929_ext, 4, 3, "5,993"},
                    Shown{"Fixed43SignificantDigitsCoarser", 1234.5_ext, 4, 3, "1235,000"},
                    Shown{"Fixed43FourIntegerDigits", 9999.4_ext, 4, 3, "9999,000"},
                    Shown{"Fixed43CarryToFiveDigitsGoesScientific", 9999.7_ext, 4, 3, "1E4"},
                    Shown{"Fixed43FiveDigitsGoesScientific", 12345.678_ext, 4, 3, "1,235E4"},
                    Shown{"Fixed43HalfUpToFirstDecimalPlace", 0.0005_ext, 4, 3, "0,001"},
                    Shown{"Fixed43NegativeRoundsToUnsignedZero", -0.0004_ext, 4, 3, "0,000"},
                    Shown{"Fixed43NegativeRoundsAwayFromZero", -0.0006_ext, 4, 3, "-0,001"},
                    Shown{"Fixed24PadsWithZeros", 0.03_ext, 2, 4, "0,0300"},
                    Shown{"Fixed24TwoSignificantDigits", 0.00391_ext, 2, 4, "0,0039"},
                    Shown{"Fixed24IntegerDigitsBeyondPrecisionAreZero", 12.34_ext, 2, 4, "12,0000"},
                    Shown{"Fixed24BelowLastDecimal", 0.00004_ext, 2, 4, "0,0000"},
                    Shown{"Fixed24CarryGoesScientific", 99.6_ext, 2, 4, "1E2"},
                    Shown{"Fixed24ThreeDigitsGoScientific", 150, 2, 4, "1,5E2"},
                    Shown{"GeneralLeadingZeros", 0.0050251_ext, 4, kGeneral, "0,005025"},
                    Shown{"GeneralInteger", 4, 4, kGeneral, "4"},
                    Shown{"GeneralIntegerKeepsZeros", 7200, 4, kGeneral, "7200"},
                    Shown{"GeneralFiveDigitsScientific", 10000, 4, kGeneral, "1E4"},
                    Shown{"GeneralScientificWithFraction", 7.2e4_ext, 4, kGeneral, "7,2E4"},
                    Shown{"GeneralSmallestPlain", 0.0001_ext, 4, kGeneral, "0,0001"},
                    Shown{"GeneralBelow00001Scientific", 0.00009999_ext, 4, kGeneral, "9,999E-5"},
                    Shown{"GeneralTrailingZerosDropped", 0.0000050000025_ext, 4, kGeneral, "5E-6"},
                    Shown{"GeneralTwoDigitExponent", 0.0000000000015_ext, 4, kGeneral, "1,5E-12"},
                    Shown{"GeneralNegative", -0.0049751_ext, 4, kGeneral, "-0,004975"}),
    [](const auto& test) { return test.param.name; });

// Rounding up can lengthen the number, and the notation must follow the rounded value: 9999.5 to
// four digits is 10000, five integer digits, hence 1E4, while 0.000099995 becomes 0.0001 and
// leaves the scientific form. 0.000049999 with (2,4) shows that the digits are cut once, at the
// coarser limit: rounding to two digits first would give 0.000050 and then 0,0001.
INSTANTIATE_TEST_SUITE_P(
    Carries, Display,
    testing::Values(
        Shown{"FixedCarryAddsIntegerDigit", 999.95_ext, 4, 3, "1000,000"},
        Shown{"FixedCarryThroughSeparator", 9.9995_ext, 4, 3, "10,000"},
        Shown{"FixedCarryBelowOne", 0.9999996_ext, 4, 3, "1,000"},
        Shown{"FixedFirstDroppedDigitAboveFirstDigit", 0.00005_ext, 2, 4, "0,0001"},
        Shown{"FixedJustBelowHalf", 0.000049999_ext, 2, 4, "0,0000"},
        Shown{"GeneralCarryToPowerOfTen", 0.099996_ext, 4, kGeneral, "0,1"},
        Shown{"GeneralCarryLeavesScientific", 0.000099995_ext, 4, kGeneral, "0,0001"},
        Shown{"GeneralCarryEntersScientific", 9999.5_ext, 4, kGeneral, "1E4"},
        Shown{"GeneralNegativeCarry", -9.99951_ext, 4, kGeneral, "-10"},
        // The stored value is 1.23449999999999999989...: its 18-digit form ends in 5, which
        // then rounds up. Rounding the exact value once would give 1,234.
        Shown{"EighteenDigitFormRoundsFirst", 1.2344999999999999999_ext, 4, kGeneral, "1,235"},
        Shown{"EighteenDigitFormRoundsFirstFixed", 2.0004999999999999999_ext, 4, 3, "2,001"}),
    [](const auto& test) { return test.param.name; });

// A minus survives only if a nonzero digit is shown: -1e-30 is 0,000 in fixed notation but -1E-30
// in general. Halves go up, not to even, so 1.2345e-100 gives 1,235. The largest value, about
// 1.1897E4932, rounds to 1.190 and drops its last zero.
INSTANTIATE_TEST_SUITE_P(
    SignsAndRange, Display,
    testing::Values(
        Shown{"FixedNegative", -14.8809_ext, 4, 3, "-14,880"},
        Shown{"FixedNegativeZero", -0.0_ext, 4, 3, "0,000"},
        Shown{"GeneralNegativeZero", -0.0_ext, 4, kGeneral, "0"},
        Shown{"FixedTinyNegative", -1e-30_ext, 4, 3, "0,000"},
        Shown{"GeneralTinyNegative", -1e-30_ext, 4, kGeneral, "-1E-30"},
        Shown{"GeneralNegativeExponentHalfUp", 1.2345e-100_ext, 4, kGeneral, "1,235E-100"},
        Shown{"FixedHuge", 1e300_ext, 4, 3, "1E300"},
        Shown{"FixedHugeNegative", -3.609e4_ext, 4, 3, "-3,609E4"},
        Shown{"GeneralLargest", std::numeric_limits<Extended>::max(), 4, kGeneral, "1,19E4932"},
        Shown{"GeneralSmallestSubnormal", std::numeric_limits<Extended>::denorm_min(), 4, kGeneral,
              "3,645E-4951"},
        Shown{"GeneralSmallestNormal", std::numeric_limits<Extended>::min(), 4, kGeneral,
              "3,362E-4932"}),
    [](const auto& test) { return test.param.name; });

// Arguments outside the useful range are clamped: precision 30 gives eighteen digits of a third,
// precision 0 gives one digit. Extended{1} keeps the division by 3 from being an integer one,
// which would yield 0.
INSTANTIATE_TEST_SUITE_P(
    OtherPrecisions, Display,
    testing::Values(Shown{"NoDecimalsNoSeparator", 12.5_ext, 4, 0, "13"},
                    Shown{"DecimalsBeyondEighteenDigitsAreZeros", 0.1_ext, 18, 20,
                          "0,10000000000000000000"},
                    Shown{"PrecisionAboveEighteenTakesEighteen", Extended{1} / 3, 30, kGeneral,
                          "0,333333333333333333"},
                    Shown{"PrecisionBelowOneTakesOne", 2.5_ext, 0, kGeneral, "3"}),
    [](const auto& test) { return test.param.name; });

// Calls FormatFixed directly, because Show would take the -5 as a request for general notation.
TEST(DisplayFixed, NegativeDecimalsTakeNone) {
  EXPECT_EQ(FormatFixed(2.4_ext, 4, -5, ","), "2");
}

TEST(DisplaySeparator, IsWrittenAsGiven) {
  struct Row {
    const char* separator;
    const char* fixed;
    const char* general;
    const char* scientific;
  };
  for (const Row& row :
       {Row{",", "14,880", "0,005025", "7,2E4"}, Row{".", "14.880", "0.005025", "7.2E4"},
        Row{"\u066B", "14\u066B880", "0\u066B005025", "7\u066B2E4"}}) {
    SCOPED_TRACE(row.separator);
    EXPECT_EQ(FormatFixed(14.8809_ext, 4, 3, row.separator), row.fixed);
    EXPECT_EQ(FormatGeneral(0.0050251_ext, 4, row.separator), row.general);
    EXPECT_EQ(FormatGeneral(72000, 4, row.separator), row.scientific);
  }
}

// Both infinities and NaN give an empty text, without even a sign for the negative one.
TEST(DisplayNotFinite, GivesEmptyText) {
  for (Extended value :
       {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN()}) {
    EXPECT_EQ(FormatFixed(value, 4, 3, ","), "");
    EXPECT_EQ(FormatGeneral(value, 4, ","), "");
  }
}

TEST(IntegerText, WritesDigitsAndMinus) {
  struct Row {
    std::int64_t value;
    const char* text;
  };
  // INT64_MIN has no positive counterpart in 64 bits, so a writer that simply negates the value
  // would overflow on the last row.
  for (const Row& row :
       {Row{0, "0"}, Row{55, "55"}, Row{-1, "-1"}, Row{1000000, "1000000"},
        Row{INT64_MAX, "9223372036854775807"}, Row{INT64_MIN, "-9223372036854775808"}}) {
    EXPECT_EQ(IntegerText(row.value), row.text);
  }
}

}  // namespace
}  // namespace calvora
