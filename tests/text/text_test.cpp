// Digit values in the bases the readers use, and the UTF-8 checks on the forms that must be
// refused (overlong, surrogate, past U+10FFFF, cut short) as well as the valid ones.
#include <gtest/gtest.h>

#include <string_view>

#include "text/digit_value.h"
#include "text/utf8.h"

namespace calvora {
namespace {

// Checked while compiling, so a wrong value stops the build, and DigitValue has to stay constexpr.
static_assert(DigitValue('7', 10) == 7 && DigitValue('f', 16) == 15 && DigitValue('A', 16) == 10,
              "usable in constant expressions, as literal conversion needs");

// The value -1 means that the character is no digit of that base. '9' shows that the base matters:
// it is 9 in base 10 but refused in base 8.
TEST(DigitValue, EachBaseAcceptsOnlyItsDigits) {
  struct Case {
    char c;
    int base;
    int value;
  };
  // The refused signs sit right beside the accepted ranges in ASCII: '/' and ':' around the
  // decimal digits, '@' and '`' just before 'A' and 'a', 'g' and 'G' just after the last
  // hexadecimal letters. A range check that is off by one fails here.
  constexpr Case kCases[] = {
      {'0', 10, 0},  {'9', 10, 9},  {'a', 10, -1}, {'9', 8, -1},  {'7', 8, 7},
      {'a', 16, 10}, {'F', 16, 15}, {'g', 16, -1}, {'G', 16, -1}, {'/', 16, -1},
      {':', 16, -1}, {'@', 16, -1}, {'`', 16, -1}, {' ', 10, -1}, {'\0', 16, -1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DigitValue(c.c, c.base), c.value) << "'" << c.c << "' in base " << c.base;
  }
}

struct Utf8Case {
  const char* name;
  // A view made from a plain literal ends at the first zero byte, so the AsciiNul row gives its
  // length of 1 explicitly.
  std::string_view bytes;
  bool valid;
  // True only in rows that are also valid; empty text is valid but is not one character.
  bool oneCharacter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Utf8Case.
void PrintTo(const Utf8Case& row, std::ostream* out) {
  *out << row.name;
}

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, ValidAndOneCharacter) {
  EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
  EXPECT_EQ(IsOneCharacter(GetParam().bytes), GetParam().oneCharacter);
}

// An overlong form spends more bytes than its value needs: C0 AF carries 0x2F, which fits in one
// byte. LargestScalar and PastLargestScalar lie on either side of the limit, U+10FFFF and
// U+110000.
INSTANTIATE_TEST_SUITE_P(
    Forms, Utf8Check,
    testing::Values(Utf8Case{"Empty", "", true, false}, Utf8Case{"Ascii", ",", true, true},
                    Utf8Case{"AsciiNul", std::string_view("\0", 1), true, true},
                    Utf8Case{"TwoBytes", "\xC3\xA9", true, true},
                    Utf8Case{"ThreeBytes", "\xE2\x82\xAC", true, true},
                    Utf8Case{"FourBytes", "\xF0\x9F\x93\xB7", true, true},
                    Utf8Case{"LargestScalar", "\xF4\x8F\xBF\xBF", true, true},
                    Utf8Case{"TwoCharacters", "\xC3\xA9,", true, false},
                    Utf8Case{"CutShort", "\xE2\x82", false, false},
                    Utf8Case{"LoneContinuation", "\x80", false, false},
                    Utf8Case{"BadContinuation", "\xC3\x28", false, false},
                    Utf8Case{"OverlongTwo", "\xC0\xAF", false, false},
                    Utf8Case{"OverlongThree", "\xE0\x80\xAF", false, false},
                    Utf8Case{"OverlongFour", "\xF0\x80\x80\xAF", false, false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false, false},
                    Utf8Case{"PastLargestScalar", "\xF4\x90\x80\x80", false, false},
                    Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", false, false},
                    Utf8Case{"InvalidAfterValid", "ab\xFF", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
