// Reading typed numbers: the grammar, the exact value the rounding steps give, the limits of
// the Extended range, and the separators.
#include "calc/extended/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "tests/calc/extended/nearest_extended.h"

namespace calvora {
namespace {

// Feeds texts to ReadNumber and compares the results exactly, not within a tolerance, except where
// a very long number gathers many roundings. One table holds texts that must give a value, the
// other texts that must give nothing, whether through their grammar or their size. Further tests
// probe where exponent reading stops and how the two ends of the range behave, and random short
// numbers are compared with an independent conversion.
struct Usable {
  const char* name;
  std::string text;
  const char* separator;
  Extended value;
};

// The quotes make leading and trailing blanks visible in a failure message.
void PrintTo(const Usable& row, std::ostream* os) {
  *os << '"' << row.text << '"';
}

class ReadUsable : public testing::TestWithParam<Usable> {};

TEST_P(ReadUsable, GivesExactValue) {
  const Usable& row = GetParam();
  const std::optional<Extended> read = ReadNumber(row.text, row.separator);
  // Stops the test before an empty optional is dereferenced.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, row.value);
  using std::signbit;
  // Zero and negative zero compare equal, so the sign needs its own check, as for "-,". The
  // unqualified call lets a software Extended supply its own signbit, while built-in types use the
  // one from std.
  EXPECT_EQ(signbit(*read), signbit(row.value));
}

// Digits on both sides of the separator form one integer that is then scaled: "5,000" is 5000 /
// 10^3 and "1,5e-3" is 15 / 10^4. A mantissa needs a digit or a separator, so "," alone is 0, and
// an exponent mark without digits counts as no exponent.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadUsable,
    testing::Values(Usable{"Plain", "10", ",", 10}, Usable{"BlanksAround", "  10   ", ",", 10},
                    Usable{"PlusSign", "+10", ",", 10}, Usable{"MinusSign", " -10", ",", -10},
                    Usable{"ExponentOnly", "1E1", ",", 10},
                    Usable{"LowerCaseExponent", "1,5e-3", ",", 0.0015_ext},
                    Usable{"ExponentPlus", "2e+2", ",", 200},
                    Usable{"ExponentWithoutDigits", "1E", ",", 1},
                    Usable{"SignedExponentWithoutDigits", "7E- ", ",", 7},
                    Usable{"SeparatorFirst", ",5", ",", 0.5_ext},
                    Usable{"SeparatorLast", "5,", ",", 5}, Usable{"LoneSeparator", ",", ",", 0},
                    Usable{"NegativeLoneSeparatorKeepsSign", "-,", ",", -0.0_ext},
                    Usable{"LeadingZeros", "007,50", ",", 7.5_ext},
                    Usable{"TrailingFractionZerosScaleBack", "5,000", ",", 5},
                    Usable{"ExponentLeadingZeros", "1E0000000001", ",", 10},
                    Usable{"EverythingAtOnce", "   -12,5e1 ", ",", -125},
                    Usable{"PointSeparator", "10.5", ".", 10.5_ext},
                    Usable{"MultiByteSeparator", "10\u066B5", "\u066B", 10.5_ext},
                    Usable{"ManyZerosAreZero", std::string(6000, '0'), ",", 0}),
    [](const auto& test) { return test.param.name; });

// Rows where the steps of the rule (each rounded) differ from the correctly rounded decimal;
// the expected values come from an exact model of those steps.
INSTANTIATE_TEST_SUITE_P(
    RoundedSteps, ReadUsable,
    testing::Values(
        // 22 digits: the digit integer is rounded at each of the last steps.
        Usable{"DigitIntegerRoundedStepByStep", "1653349957343148992346", ",",
               0xb341ae04c29b46cep+7_ext},
        // 20 digits beyond the 64-bit integer range: the last step rounds in Extended.
        Usable{"TwentyNines", "99999999999999999999", ",", 0xad78ebc5ac620000p+3_ext},
        Usable{"TwoTo64PlusOneTiesToEven", "18446744073709551617", ",", 0x1p64_ext},
        // 10^33 = 10^1 * 10^32, two rounded factors.
        Usable{"TwoFactorsMultiplied", "1E33", ",", 0xc5371912364ce306p+46_ext},
        // 1 / 10^30, the power itself rounded before the division.
        Usable{"RoundedPowerDivided", "1E-30", ",", 0xa2425ff75e14fc31p-163_ext},
        Usable{"FactorsUpTo10To4608", "1E4608", ",", 0xae3511626ed559f0p+15244_ext},
        Usable{"AllThreeFactorsDivided", "1,5E-4000", ",", 0xea5c2d4976d408a0p-13351_ext}),
    [](const auto& test) { return test.param.name; });

struct Unusable {
  const char* name;
  // A std::string with its own length, so that a row can hold a NUL byte in the text; a plain C
  // string would end at it and read as a valid "10".
  std::string text;
  const char* separator;
};

void PrintTo(const Unusable& row, std::ostream* os) {
  *os << '"' << row.text << '"';
}

class ReadUnusable : public testing::TestWithParam<Unusable> {};

// Bad grammar and a value beyond the range give the same empty result; the caller cannot tell them
// apart.
TEST_P(ReadUnusable, GivesNothing) {
  EXPECT_EQ(ReadNumber(GetParam().text, GetParam().separator), std::nullopt);
}

// Blanks are accepted around a number but not within it, and a tab is no blank. "10\xD9" ends
// after the first of the separator's two bytes, so a match must cover the whole separator.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadUnusable,
    testing::Values(
        Unusable{"Empty", "", ","}, Unusable{"BlanksOnly", "   ", ","},
        Unusable{"PointWhenSeparatorIsComma", "10.5", ","},
        Unusable{"CommaWhenSeparatorIsPoint", "10,5", "."}, Unusable{"BlankInside", "1 000", ","},
        Unusable{"ExponentWithoutMantissa", "E5", ","}, Unusable{"SignWithoutMantissa", "-", ","},
        Unusable{"SecondSign", "--1", ","}, Unusable{"PlusThenMinus", "+-1", ","},
        Unusable{"BlankAfterSign", "- 5", ","}, Unusable{"TwoSeparators", "1,2,3", ","},
        Unusable{"TwoExponents", "1E5E5", ","}, Unusable{"TwoExponentSigns", "1E--5", ","},
        Unusable{"BlankInExponent", "1E 5", ","}, Unusable{"TabBefore", "\t10", ","},
        Unusable{"TabAfter", "10\t", ","}, Unusable{"LetterAfter", "10m", ","},
        Unusable{"HexPrefix", "0x10", ","}, Unusable{"EmbeddedNul", std::string("10\0", 3), ","},
        Unusable{"ArabicIndicDigits", "\u0661\u0660", ","},
        Unusable{"HalfOfMultiByteSeparator", "10\xD9", "\u066B"},
        Unusable{"EmptySeparatorMatchesNothing", "10,5", ""}),
    [](const auto& test) { return test.param.name; });

// Too large is unusable, not infinite: the largest Extended is about 1.19E4932, so 1,2E4932 fails.
// A leftover exponent digit is a matter of grammar, which is why even a zero mantissa does not
// save "0E5000".
INSTANTIATE_TEST_SUITE_P(
    Range, ReadUnusable,
    testing::Values(
        // The exponent stops at 5, 50, 500: the last 0 is left over.
        Unusable{"ExponentDigitLeftAfter500", "1E5000", ","},
        Unusable{"NegativeExponentDigitLeftAfter500", "1E-5000", ","},
        Unusable{"ZeroWithExponentDigitLeft", "0E5000", ","}, Unusable{"TooLarge", "1E4999", ","},
        Unusable{"JustAboveLargest", "1,2E4932", ","}, Unusable{"NegativeTooLarge", "-2E4932", ","},
        Unusable{"DigitIntegerOverflows", std::string(5000, '9'), ","},
        Unusable{"DigitIntegerOverflowsBeforeScaling", "1" + std::string(5000, '0') + ",0", ","}),
    [](const auto& test) { return test.param.name; });

TEST(ReadNumberRange, ExponentReadingStopsOnceItReaches500) {
  // 0, 05, 050, 0500: the exponent reached 500 with the text's last digit.
  EXPECT_EQ(ReadNumber("1E0500", ","), ReadNumber("1E500", ","));
  // 4, 49, 499, 4990: the last digit is read, then the value is too large.
  EXPECT_EQ(ReadNumber("1E4990", ","), std::nullopt);
  // 10^4999 is beyond Extended, and zero times an infinite power would be NaN; the zero must come
  // through the scaling unharmed.
  EXPECT_EQ(ReadNumber("0E4999", ","), Extended{0});
}

// Just inside the limit: 11 times 10^4931 is below the largest value, and the scaling must not
// overflow on the way there.
TEST(ReadNumberRange, LargestValuesStayUsable) {
  EXPECT_EQ(ReadNumber("1,1E4932", ","), 1.1e4932_ext);
  EXPECT_EQ(ReadNumber("-1,1E4932", ","), -1.1e4932_ext);
}

// Unlike overflow, underflow leaves the text usable. The smallest subnormal is about 3.645E-4951,
// so 3,7e-4951 lands on it and 1E-4999 becomes zero.
TEST(ReadNumberRange, TooSmallLosesPrecisionWithoutFailing) {
  EXPECT_EQ(ReadNumber("1E-4999", ","), Extended{0});
  // This comparison holds for either sign of zero, so it does not check that the minus is kept.
  EXPECT_EQ(ReadNumber("-1E-4999", ","), -Extended{0});
  const std::optional<Extended> subnormal = ReadNumber("3,7e-4951", ",");
  ASSERT_TRUE(subnormal.has_value());
  EXPECT_EQ(*subnormal, std::numeric_limits<Extended>::denorm_min());
}

TEST(ReadNumberRange, DivisionBeyondLargestPowerStaysClose) {
  // 10^4000 / 10^5201: the power is beyond Extended, the quotient is not.
  const std::string text = "0," + std::string(1200, '0') + "1" + std::string(4000, '0');
  const std::optional<Extended> read = ReadNumber(text, ",");
  ASSERT_TRUE(read.has_value());
  // 10^4000 is built digit by digit and is no longer exact after 10^27, so the result is compared
  // by its ratio to 10^-1201 within 1e-15.
  const Extended ratio = *read / 1e-1201_ext;
  EXPECT_TRUE(ratio > 1 - 1e-15_ext && ratio < 1 + 1e-15_ext) << ratio;
  // The digit integer is 1 and the divisor 10^100001, so the quotient sinks to zero, which is
  // still a usable number.
  EXPECT_EQ(ReadNumber("0," + std::string(100000, '0') + "1", ","), Extended{0});
}

// Within 19 digits and powers from 10^-27 to 10^27 the steps give the nearest Extended, which
// glibc's strtold returns too.
TEST(ReadNumberNearest, MatchesStrtoldWithin19DigitsAndPower27) {
  // The fixed seed repeats the same texts on each run. Plain remainders are used because the
  // standard fixes this generator's output but not that of its distributions.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 5000; ++i) {
    const int length = 1 + static_cast<int>(random() % 19);
    std::string digits = std::to_string(random());
    // Cuts the number to at most 19 digits, which fit a 64-bit significand exactly. The minimum
    // matters: growing the string would append NUL characters.
    digits.resize(std::min<std::size_t>(digits.size(), length));
    const int fraction = static_cast<int>(random() % (digits.size() + 1));
    // Adding fraction cancels the shift made by the separator, so the power applied to the digits
    // stays within -27 to 27, where 10^27 is still exact and one rounding remains. Digits 12345
    // with fraction 2 and power -3 give "123,45E-1". The cast comes before the subtraction, which
    // would wrap around in unsigned arithmetic.
    const int exponent = static_cast<int>(random() % 55) - 27 + fraction;
    const std::string integer = digits.substr(0, digits.size() - fraction);
    const std::string decimals = digits.substr(digits.size() - fraction);
    const std::string text = integer + "," + decimals + "E" + std::to_string(exponent);
    const std::string c_text = integer + "." + decimals + "e" + std::to_string(exponent);
    ASSERT_EQ(ReadNumber(text, ","), NearestExtended(c_text)) << text;
  }
}

}  // namespace
}  // namespace calvora
