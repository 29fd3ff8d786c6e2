// The integer conversion of the settings file's index lines.
#include "settings/integer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace calvora {
namespace {

using namespace std::string_literals;

// One text and the integer it must give; an empty value means that the text is refused.
struct IntegerCase {
  const char* name;
  // A std::string and not a pointer, so that a row can hold a zero byte inside its text.
  std::string text;
  std::optional<std::int32_t> value;
};

// Failure messages name the row.
void PrintTo(const IntegerCase& row, std::ostream* os) {
  *os << row.name;
}

class ReadIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, GivesTheValue) {
  // Both sides are optionals, so a text refused and a text that reads as 0 stay distinct.
  EXPECT_EQ(ReadInteger(GetParam().text), GetParam().value);
}

// Blanks may come before the number but nothing may follow it, and a sign goes with decimal digits
// only. Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1 while the decimal 2147483648
// is refused; leading zeros do not count towards the 32 bits. The smallest value is written as a
// subtraction because 2147483648 does not fit an int. The byte order mark is a literal of its own,
// or the 8 would be read as part of the escape before it.
const IntegerCase kIntegerCases[] = {
    // Decimal.
    {"Digits", "8", 8},
    {"LeadingBlanksSkipped", "   8", 8},
    {"PlusSign", "+8", 8},
    {"MinusSign", "-1", -1},
    {"LeadingZeros", "0000000000008", 8},
    {"Zero", "0", 0},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", -2147483647 - 1},
    {"AboveLargest", "2147483648", std::nullopt},
    {"BelowSmallest", "-2147483649", std::nullopt},
    {"FarTooLong", "99999999999999999999999", std::nullopt},
    // Hexadecimal.
    {"DollarPrefix", "$8", 8},
    {"SmallXPrefix", "x1f", 31},
    {"CapitalXPrefix", "XFF", 255},
    {"ZeroSmallXPrefix", "0x8", 8},
    {"ZeroCapitalXPrefix", "0Xa", 10},
    {"MixedCaseDigits", "$aBc", 0xABC},
    {"BlanksBeforeHex", "  $8", 8},
    {"AllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HighBitPattern", "0x80000000", -2147483647 - 1},
    {"HexLeadingZeros", "$000000000010", 16},
    {"HexAboveThirtyTwoBits", "$100000000", std::nullopt},
    {"PrefixWithoutDigits", "$", std::nullopt},
    {"ZeroXWithoutDigits", "0x", std::nullopt},
    {"SignBeforeHex", "-$8", std::nullopt},
    {"PlusBeforeHex", "+0x8", std::nullopt},
    {"SignAfterPrefix", "$-8", std::nullopt},
    {"NotAHexDigit", "$8G", std::nullopt},
    // Everything else.
    {"Empty", "", std::nullopt},
    {"BlanksOnly", "   ", std::nullopt},
    {"TrailingBlank", "8 ", std::nullopt},
    {"BlankBetweenSignAndDigits", "- 8", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"TwoSigns", "--8", std::nullopt},
    {"TabIsNoBlank", "\t8", std::nullopt},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "8",
     std::nullopt},
    {"DecimalPoint", "8.0", std::nullopt},
    {"LetterAfterDigits", "8a", std::nullopt},
    {"ByteZeroInside", "8\0"s, std::nullopt},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Integers, ReadIntegerTest, testing::ValuesIn(kIntegerCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
