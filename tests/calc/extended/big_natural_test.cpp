// BigNatural's division, the step every exact decimal conversion of SoftExtended ends with,
// on cases that reach each branch of the digit estimate (expected values from exact integers).
#include "calc/extended/big_natural.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace calvora {
namespace {

BigNatural FromHex(std::string_view hex) {
  BigNatural value;
  for (char c : hex) {
    const int digit = c <= '9' ? c - '0' : c - 'a' + 10;
    value.MultiplySmall(16).AddSmall(static_cast<std::uint32_t>(digit));
  }
  return value;
}

std::string ToHex(U128 value) {
  std::string hex;
  do {
    hex.insert(hex.begin(), "0123456789abcdef"[static_cast<int>(value & 15)]);
    value >>= 4;
  } while (value != 0);
  return hex;
}

struct DivisionCase {
  const char* name;
  const char* numerator;
  const char* denominator;
  const char* quotient;
  const char* remainder;
};

void PrintTo(const DivisionCase& row, std::ostream* out) {
  *out << row.name;
}

class BigNaturalDivision : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(BigNaturalDivision, GivesQuotientAndRemainder) {
  const DivisionCase& c = GetParam();
  BigNatural numerator = FromHex(c.numerator);
  const U128 quotient = DivideSmallQuotient(numerator, FromHex(c.denominator));
  EXPECT_EQ(ToHex(quotient), c.quotient);
  ASSERT_LE(numerator.BitLength(), 128);
  EXPECT_EQ(ToHex(numerator.Low128()), c.remainder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalDivision,
    ::testing::Values(
        // The two-digit estimate is one too large: the divisor is added back once.
        DivisionCase{"EstimateOneTooLargeIsAddedBack", "78a2364b69e768fd7dab969892137b39",
                     "8000005bb0c11fdecb91ce37", "f1446be9", "8000005bb0c11fdecb91ce2a"},
        DivisionCase{"SingleDigitDivisor", "10000000000000000000003039", "7",
                     "2492492492492492492492b75", "6"},
        DivisionCase{"NumeratorBelowDenominator", "123456789", "123456789abcdef01", "0",
                     "123456789"},
        DivisionCase{"EqualOperands", "fedcba9876543210fedcba98", "fedcba9876543210fedcba98", "1",
                     "0"},
        // Normalising the divisor shifts it by 31 bits and the numerator into a new digit.
        DivisionCase{"NormalisingAddsADigit", "ffffffff00000000ffffffff00000001",
                     "1000000000000000f", "fffffffefffffff2", "e000000d3"},
        DivisionCase{"QuotientOf128Bits", "ffffffffffffffffffffffffffffffffffffffffffffffffff",
                     "1000000000000000003", "fffffffffffffffffd00000000000000", "8ffffffffffffff"}),
    [](const ::testing::TestParamInfo<DivisionCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
