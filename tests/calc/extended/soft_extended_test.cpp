// SoftExtended: named edge cases with their exact bit patterns (valid on every platform), then
// differential runs against the x87 long double over random and edge operands (x86 only).
#include "calc/extended/soft_extended.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "testing/hardware_extended.h"

namespace calvora {
namespace {

using testing::FromHardware;
using testing::kLongDoubleIsX87;
using testing::SameResult;
using testing::ToHardware;

// Checks a software 80-bit extended float in two stages. Tables of literal operands and expected
// bit patterns cover arithmetic, decimal output and parsing, and Identical compares the results
// field by field. After that, OperandSource feeds generated operands to the software and to long
// double or standard library routines, and any disagreement is reported with Describe so the
// operands can be rebuilt with Bits. The generated runs skip themselves where long double has
// another format, leaving the tables and the static_asserts to do the checking there.
constexpr std::uint64_t kIntBit = SoftExtended::kIntegerBit;
// Exponent field of 1. Bits(kOneExp + n, kIntBit) is therefore 2^n: with n = -1 it is one half,
// with n = -64 it is half the step between 1 and the next value.
constexpr std::uint16_t kOneExp = SoftExtended::kBias;

// The sign comes last here, unlike in FromBits, so that the many positive patterns can leave it
// out. It is constexpr because the static_asserts below use it.
constexpr SoftExtended Bits(std::uint16_t exponent, std::uint64_t significand,
                            bool negative = false) {
  return SoftExtended::FromBits(negative, exponent, significand);
}

// With exponent field 0 the significand counts steps of 2^-16445, so this is one step and
// kMaxSubnormal is one step short of kMinNormal.
const SoftExtended kMinSubnormal = Bits(0, 1);
const SoftExtended kMaxSubnormal = Bits(0, kIntBit - 1);
const SoftExtended kMinNormal = Bits(1, kIntBit);
const SoftExtended kMax = Bits(0x7FFE, ~std::uint64_t{0});
// Infinity needs the integer bit set as well as the top exponent. The same exponent with
// significand 0 is a rejected encoding and reads as NaN.
const SoftExtended kInf = Bits(0x7FFF, kIntBit);
const SoftExtended kHalf = Bits(kOneExp - 1, kIntBit);

// Writes sign, exponent field and significand in hex, so 1 appears as +3FFF:8000000000000000. The
// bits are shown because two values one step apart could print the same in decimal.
std::string Describe(SoftExtended x) {
  char text[64];
  std::snprintf(text, sizeof text, "%c%04X:%016llX", x.Negative() ? '-' : '+',
                unsigned{x.BiasedExponent()}, static_cast<unsigned long long>(x.Significand()));
  return text;
}

// Bit-for-bit equality, with every NaN equal to every NaN.
::testing::AssertionResult Identical(SoftExtended actual, SoftExtended expected) {
  if (isnan(actual) && isnan(expected)) return ::testing::AssertionSuccess();
  // Fields are compared instead of using ==, because == calls +0 and -0 equal and would let a
  // wrong zero sign pass.
  if (actual.Negative() == expected.Negative() &&
      actual.BiasedExponent() == expected.BiasedExponent() &&
      actual.Significand() == expected.Significand()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got " << Describe(actual) << ", expected " << Describe(expected);
}

// ---- Named edge cases ---------------------------------------------------------------------

// Table rows print as their names in failure messages.
template <typename Row>
requires requires(const Row& row) {
  row.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// row types. The constraint limits it to types with a name member and leaves other parameters to
// the default printer.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

enum class Op { kAdd, kSub, kMul, kDiv, kSqrt, kNearbyInt };

struct OpCase {
  // Also becomes part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  Op op;
  // The one-operand operations ignore b, and their rows pass {} for it.
  SoftExtended a, b, expected;
};

SoftExtended Apply(Op op, SoftExtended a, SoftExtended b) {
  switch (op) {
    case Op::kAdd:
      return a + b;
    case Op::kSub:
      return a - b;
    case Op::kMul:
      return a * b;
    case Op::kDiv:
      return a / b;
    case Op::kSqrt:
      return sqrt(a);
    case Op::kNearbyInt:
      return nearbyint(a);
  }
  // Reached only by a value outside the enumerators. It gives every path a return value without a
  // default label, which would silence the compiler's warning about an unhandled enumerator.
  return {};
}

class SoftExtendedOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(SoftExtendedOpTest, GivesTheExactPattern) {
  const OpCase& c = GetParam();
  EXPECT_TRUE(Identical(Apply(c.op, c.a, c.b), c.expected));
}

// The sign and payload do not matter as an expected result, since Identical accepts any NaN for
// any other.
const SoftExtended kNaN = Bits(0x7FFF, kIntBit | (kIntBit >> 1), true);
const SoftExtended kZero = 0;
// The negation must follow the conversion: the integer -0 is plain 0 and would give positive zero.
const SoftExtended kNegZero = -SoftExtended{0};

// The rounding rows sit on or beside a tie. The step above 1 is 2^-63, so adding 2^-64 is a tie: 1
// has an even last bit and stays, kIntBit | 1 is odd and goes up to kIntBit | 2. Among subnormals,
// 3 steps / 2 = 1.5 ties to 2, while 3 steps * 0.75 = 2.25 goes down to 2. The last bit of kMax is
// odd, so half a step more carries into infinity. The root of 2^-16445 is sqrt(2) * 2^-8223, hence
// field 16383 - 8223 = 0x1FE0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SoftExtendedOpTest,
    ::testing::Values(
        OpCase{"OneThirdRoundsUpItsLastBit", Op::kDiv, 1, 3,
               Bits(kOneExp - 2, 0xAAAAAAAAAAAAAAABu)},
        OpCase{"HalfUlpAfterEvenOneStays", Op::kAdd, 1, Bits(kOneExp - 64, kIntBit), 1},
        OpCase{"HalfUlpAfterOddRoundsToEven", Op::kAdd, Bits(kOneExp, kIntBit | 1),
               Bits(kOneExp - 64, kIntBit), Bits(kOneExp, kIntBit | 2)},
        OpCase{"JustAboveHalfUlpRoundsUp", Op::kAdd, 1, Bits(kOneExp - 64, kIntBit | 1),
               Bits(kOneExp, kIntBit | 1)},
        OpCase{"FarSmallerSubtrahendRoundsBackToOne", Op::kSub, 1, Bits(kOneExp - 200, kIntBit), 1},
        OpCase{"ExactCancellationIsPositiveZero", Op::kSub, 7, 7, kZero},
        OpCase{"NegativeZerosAddToNegativeZero", Op::kAdd, kNegZero, kNegZero, kNegZero},
        OpCase{"MixedZerosAddToPositiveZero", Op::kAdd, kNegZero, kZero, kZero},
        OpCase{"HalfSmallestSubnormalTiesToZero", Op::kMul, kMinSubnormal, kHalf, kZero},
        OpCase{"ThreeHalvesSubnormalTiesToTwo", Op::kDiv, Bits(0, 3), 2, Bits(0, 2)},
        OpCase{"LargestSubnormalPlusOneStepIsNormal", Op::kAdd, kMaxSubnormal, kMinSubnormal,
               kMinNormal},
        OpCase{"HalvingSmallestNormalIsExact", Op::kMul, kMinNormal, kHalf, Bits(0, kIntBit >> 1)},
        OpCase{"SubnormalProductRoundsOnce", Op::kMul, Bits(0, 0x3),
               Bits(kOneExp - 1, 0xC000000000000000u), Bits(0, 0x2)},
        OpCase{"LargestTimesTwoOverflows", Op::kMul, kMax, 2, kInf},
        OpCase{"LargestPlusHalfUlpTiesUpToInfinity", Op::kAdd, kMax, Bits(0x7FFE - 64, kIntBit),
               kInf},
        OpCase{"LargestPlusLessThanHalfUlpStays", Op::kAdd, kMax,
               Bits(0x7FFE - 65, ~std::uint64_t{0}), kMax},
        OpCase{"NonzeroOverZeroIsSignedInfinity", Op::kDiv, -1, kZero, -kInf},
        OpCase{"ZeroOverZeroIsNaN", Op::kDiv, kZero, kZero, kNaN},
        OpCase{"InfinityMinusInfinityIsNaN", Op::kSub, kInf, kInf, kNaN},
        OpCase{"ZeroTimesInfinityIsNaN", Op::kMul, kZero, kInf, kNaN},
        OpCase{"SqrtOfTwo", Op::kSqrt, 2, {}, Bits(kOneExp, 0xB504F333F9DE6484u)},
        OpCase{"SqrtOfSmallestSubnormal",
               Op::kSqrt,
               kMinSubnormal,
               {},
               Bits(0x1FE0, 0xB504F333F9DE6484u)},
        OpCase{"SqrtOfLargest", Op::kSqrt, kMax, {}, Bits(0x5FFE, ~std::uint64_t{0})},
        OpCase{"SqrtOfNegativeIsNaN", Op::kSqrt, -4, {}, kNaN},
        OpCase{"SqrtOfNegativeZeroIsNegativeZero", Op::kSqrt, kNegZero, {}, kNegZero},
        OpCase{"NearbyIntTwoAndAHalfToTwo",
               Op::kNearbyInt,
               Bits(kOneExp + 1, 0xA000000000000000u),
               {},
               2},
        OpCase{"NearbyIntThreeAndAHalfToFour",
               Op::kNearbyInt,
               Bits(kOneExp + 1, 0xE000000000000000u),
               {},
               4},
        OpCase{"NearbyIntMinusHalfToNegativeZero", Op::kNearbyInt, -kHalf, {}, kNegZero},
        OpCase{
            "NearbyIntJustAboveHalfToOne", Op::kNearbyInt, Bits(kOneExp - 1, kIntBit | 1), {}, 1},
        OpCase{"NearbyIntLargeValueUnchanged",
               Op::kNearbyInt,
               Bits(kOneExp + 70, kIntBit | 5),
               {},
               Bits(kOneExp + 70, kIntBit | 5)}),
    [](const ::testing::TestParamInfo<OpCase>& row) { return std::string(row.param.name); });

// The significand has 64 bits, so both ends of the 64-bit integers fit without rounding. INT64_MIN
// is the delicate one: its magnitude 2^63 does not exist as a positive int64_t, so a conversion
// cannot simply negate it.
TEST(SoftExtendedTest, IntegersConvertExactly) {
  EXPECT_TRUE(Identical(INT64_MIN, Bits(kOneExp + 63, kIntBit, true)));
  EXPECT_TRUE(Identical(UINT64_MAX, Bits(kOneExp + 63, ~std::uint64_t{0})));
  EXPECT_TRUE(Identical(-1, Bits(kOneExp, kIntBit, true)));
  EXPECT_TRUE(Identical(0u, kZero));
}

TEST(SoftExtendedTest, TruncatesToInt64) {
  EXPECT_EQ(static_cast<std::int64_t>(SoftExtended{INT64_MIN}), INT64_MIN);
  EXPECT_EQ(static_cast<std::int64_t>(SoftExtended{INT64_MAX}), INT64_MAX);
  // -7 / 2 is exactly -3.5, and truncation toward zero gives -3 where rounding down would give -4.
  EXPECT_EQ(static_cast<std::int64_t>(SoftExtended{-7} / 2), -3);
  EXPECT_EQ(static_cast<std::int64_t>(kMinSubnormal), 0);
  // INT64_MAX + 1 is exactly 2^63 in this format, the first value past the range. Out-of-range
  // values and NaN both yield INT64_MIN, so that result alone does not tell a caller whether the
  // conversion was valid.
  EXPECT_EQ(static_cast<std::int64_t>(SoftExtended{INT64_MAX} + 1), INT64_MIN);  // out of range
  EXPECT_EQ(static_cast<std::int64_t>(kNaN), INT64_MIN);
}

TEST(SoftExtendedTest, ComparesLikeIeee) {
  EXPECT_TRUE(kZero == kNegZero);
  EXPECT_FALSE(kNegZero < kZero);
  EXPECT_TRUE(kMinSubnormal > kZero);
  // For negative values the order of the magnitudes is reversed, and negative zero still counts as
  // zero, so the smallest negative subnormal lies below it.
  EXPECT_TRUE(-kMinSubnormal < kNegZero);
  EXPECT_TRUE(kMaxSubnormal < kMinNormal);
  EXPECT_TRUE(-kMax > -kInf);
  EXPECT_TRUE(SoftExtended{-3} < -2);
  EXPECT_FALSE(kNaN == kNaN);
  EXPECT_TRUE(kNaN != kNaN);
  // NaN is unordered: the four relations are all false, so a <= b cannot be computed as !(a > b).
  EXPECT_FALSE(kNaN < 1 || kNaN > 1 || kNaN <= 1 || kNaN >= 1);
}

TEST(SoftExtendedTest, RejectedEncodingsAreNaNAndPseudoSubnormalsKeepTheirValue) {
  EXPECT_TRUE(isnan(Bits(0x3FFF, 0x4000000000000000u)));  // integer bit clear
  EXPECT_TRUE(isnan(Bits(0x7FFF, 0)));                    // pseudo-infinity
  // Exponent fields 0 and 1 have the same scale, so a set integer bit under field 0 has the value
  // it has under field 1. Identical compares fields, so this also requires the value to be held in
  // the field 1 form.
  EXPECT_TRUE(Identical(Bits(0, kIntBit | 3), Bits(1, kIntBit | 3)));
  EXPECT_FALSE(isfinite(kInf));
  EXPECT_TRUE(isfinite(kMax));
}

struct DecimalCase {
  const char* name;
  SoftExtended value;
  // Digits after the point, so 17 asks for 18 significant digits.
  int precision;
  const char* text;
};

class SoftExtendedToCharsTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(SoftExtendedToCharsTest, WritesTheRoundedExactValue) {
  const DecimalCase& c = GetParam();
  char buffer[64];
  const auto [end, error] =
      to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::scientific, c.precision);
  // Stops the test here on an error, since end would then not mark the end of a finished text.
  ASSERT_EQ(error, std::errc{});
  EXPECT_EQ(std::string(buffer, end), c.text);
}

// Ties are decided on the exact decimal value. 1000000000000000005 has 19 digits and 18 are kept:
// the dropped 5 is a tie, the digit before it is 0, and it rounds down. In ...015 the digit before
// is 1, so it rounds up to ...02. 25 with no fraction is 2.5 and goes to 2 by the same rule.
// Nineteen nines carry through every digit and raise the exponent to 19.
INSTANTIATE_TEST_SUITE_P(
    Texts, SoftExtendedToCharsTest,
    ::testing::Values(
        DecimalCase{"One", 1, 17, "1.00000000000000000e+00"},
        DecimalCase{"NegativeZero", kNegZero, 17, "-0.00000000000000000e+00"},
        DecimalCase{"OneThird", SoftExtended{1} / 3, 17, "3.33333333333333333e-01"},
        DecimalCase{"ExactTieToEvenDown", 1000000000000000005, 17, "1.00000000000000000e+18"},
        DecimalCase{"ExactTieToEvenUp", 1000000000000000015, 17, "1.00000000000000002e+18"},
        DecimalCase{"CarryAddsAnExponent", 9999999999999999999u, 17, "1.00000000000000000e+19"},
        DecimalCase{"SmallestSubnormal", kMinSubnormal, 17, "3.64519953188247460e-4951"},
        DecimalCase{"Largest", kMax, 17, "1.18973149535723177e+4932"},
        DecimalCase{"FewDigits", SoftExtended{-1} / 8, 2, "-1.25e-01"},
        DecimalCase{"NoFraction", 25, 0, "2e+01"}, DecimalCase{"Infinity", -kInf, 17, "-inf"}),
    [](const ::testing::TestParamInfo<DecimalCase>& row) { return std::string(row.param.name); });

TEST(SoftExtendedTest, ToCharsReportsAShortBufferAndUnsupportedFormats) {
  // Too short for the first call, whose text needs 23 characters, yet long enough for the 1.00 of
  // the second, so the second error can only come from the format.
  char buffer[8];
  EXPECT_EQ(
      to_chars(buffer, buffer + sizeof buffer, SoftExtended{1}, std::chars_format::scientific, 17)
          .ec,
      std::errc::value_too_large);
  EXPECT_EQ(
      to_chars(buffer, buffer + sizeof buffer, SoftExtended{1}, std::chars_format::fixed, 2).ec,
      std::errc::invalid_argument);
}

struct FromDecimalCase {
  const char* name;
  // The input is mantissa * 10^exponent10, rounded to the nearest SoftExtended.
  std::uint64_t mantissa;
  int exponent10;
  SoftExtended expected;
};

class SoftExtendedFromDecimalTest : public ::testing::TestWithParam<FromDecimalCase> {};

TEST_P(SoftExtendedFromDecimalTest, GivesTheNearestValue) {
  const FromDecimalCase& c = GetParam();
  EXPECT_TRUE(Identical(SoftExtended::FromDecimal(c.mantissa, c.exponent10), c.expected));
}

// 10^27 is the last power of ten held exactly, because 5^27 fits in 64 bits and 5^28 does not;
// 1e28 is thus the first that must round. 56e-1 can be checked against 28 / 5, since one division
// of exact operands gives the nearest value too. 1822599765941237e-4966 lies just under half of
// the smallest subnormal, 3.645e-4951, and goes to zero. 12e4931 is 1.2e4932, above the largest
// finite value of about 1.1897e4932.
INSTANTIATE_TEST_SUITE_P(
    Values, SoftExtendedFromDecimalTest,
    ::testing::Values(
        FromDecimalCase{"ExactInteger", 56, -1, SoftExtended{28} / 5},
        FromDecimalCase{"PowerOfTenAboveExactRange", 1, 28,
                        Bits(kOneExp + 93, 0x813F3978F8940984u)},
        FromDecimalCase{"OneTenth", 1, -1, Bits(kOneExp - 4, 0xCCCCCCCCCCCCCCCDu)},
        FromDecimalCase{"SmallestSubnormal", 364519953188247460, -4968, kMinSubnormal},
        FromDecimalCase{"BelowHalfSmallestSubnormalIsZero", 1822599765941237, -4966, kZero},
        FromDecimalCase{"BeyondRangeIsInfinity", 12, 4931, kInf},
        FromDecimalCase{"FarBeyondRangeIsInfinity", 1, 100000, kInf},
        FromDecimalCase{"ZeroMantissa", 0, 50, kZero}),
    [](const ::testing::TestParamInfo<FromDecimalCase>& row) {
      return std::string(row.param.name);
    });

struct TextCase {
  const char* name;
  const char* text;
  SoftExtended expected;
};

class SoftExtendedFromTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SoftExtendedFromTextTest, GivesTheNearestValue) {
  EXPECT_TRUE(Identical(SoftExtended::FromLiteralText(GetParam().text), GetParam().expected));
}

// 1 + 2^-64, exactly halfway between 1 and the next value.
#define HALF_ULP_ABOVE_ONE "1.0000000000000000000542101086242752217003726400434970855712890625"

// The first row's text is 2^63 * 10, which exceeds uint64_t but is exact in the format. The two
// HALF_ULP_ABOVE_ONE rows differ in one final digit: without it the text is an exact tie and goes
// to 1, with it the value must go up, so no digit may be dropped unseen however far right it
// stands. In 0x1e5 the e is a hex digit, giving 256 + 224 + 5 = 485, not an exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, SoftExtendedFromTextTest,
    ::testing::Values(
        TextCase{"TwentyDigitsBeyondUint64", "92233720368547758080", SoftExtended{INT64_MIN} * -10},
        TextCase{"LeadingZerosAfterPoint", "0.0000050000025",
                 Bits(kOneExp - 18, 0xa7c5b1c67b3fe27cu)},
        TextCase{"SignedExponent", "1.5E+3", 1500},
        TextCase{"NegativeExponent", "25e-1", SoftExtended{5} / 2},
        TextCase{"FarBelowOne", "1e-4000", Bits(kOneExp - 13288, 0x9c3d73864f3805c0u)},
        TextCase{"ExactTieGoesToEven", HALF_ULP_ABOVE_ONE, 1},
        TextCase{"DigitBeyondTieRoundsUp", HALF_ULP_ABOVE_ONE "1", Bits(kOneExp, kIntBit | 1)},
        TextCase{"TrailingPoint", "5.", 5},
        TextCase{"HexSignificandAndBinaryExponent", "0xb341ae04c29b46cep+7",
                 Bits(kOneExp + 70, 0xb341ae04c29b46ceu)},
        TextCase{"HexFractionRoundsToEven", "0x1.00000000000000008p0", 1},
        TextCase{"HexBelowTheNormalRange", "0x1p-16445", kMinSubnormal},
        TextCase{"HexInteger", "0x1e5", 485}, TextCase{"Zero", "0", 0}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

// The accepted forms follow C++ literals. A sign is not part of a literal, a hex fraction needs a
// p exponent, p needs the 0x prefix, and a leading zero as in 010 would mean octal.
TEST(SoftExtendedTest, FromLiteralTextRefusesOtherForms) {
  for (const char* text :
       {"", ".", "1,5", "e5", "1e", "1e+", "-1", "0x1.8", "010", "0b1", "1.2.3", "1p3"}) {
    EXPECT_THROW(SoftExtended::FromLiteralText(text), std::invalid_argument) << text;
  }
}

// Constants and tables of the engine are computed at compile time in this format.
static_assert(SoftExtended::FromLiteralText("0.1") == Bits(kOneExp - 4, 0xCCCCCCCCCCCCCCCDu));
// 0.5 * 3 - 1 is exact at each step, so == is a fair test. Being inside a static_assert, it also
// stops the build if one of these operations is no longer constexpr.
static_assert(sqrt(SoftExtended{1} / 4) * 3 - 1 == SoftExtended{1} / 2);
static_assert(static_cast<std::int64_t>(nearbyint(SoftExtended{5} / 2)) == 2);

// ---- Differential runs against the hardware -----------------------------------------------

// Operands drawn from classes where rounding goes wrong most easily, plus plain random bits.
class OperandSource {
 public:
  // A fixed seed repeats its operands within one build. Exponent and Sign both draw from the
  // generator inside one argument list, whose evaluation order the language leaves open, so
  // another compiler may produce other operands.
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  SoftExtended Next() {
    const std::uint64_t bits = rng_();
    // Cases 0 to 7 take a tenth of the draws each, and the default gets the remaining two tenths.
    switch (rng_() % 10) {
      case 0:
        // Covers the whole exponent field. Field 0 combined with the forced integer bit gives the
        // pseudo-subnormal form, and 0x7FFF gives a NaN unless the other 63 bits happen to be
        // zero.
        return Bits(Exponent(0, 0x7FFF), Significand(bits), Sign());
      case 1:
        return Bits(0, bits >> (rng_() % 64), Sign());  // subnormals
      case 2:
        // The lowest normal exponents, where a difference or a quotient easily drops into the
        // subnormals.
        return Bits(Exponent(1, 4), Significand(bits), Sign());
      case 3:
        // The highest finite exponents, where sums and products overflow or just fail to.
        return Bits(Exponent(0x7FF0, 0x7FFE), Significand(bits), Sign());
      case 4:
        // A range of 70 either side of 1 exceeds the 64 bits of the significand, so pairs include
        // those where the smaller operand lies wholly below the larger one's last bit.
        return Bits(Exponent(kOneExp - 70, kOneExp + 70), Significand(bits), Sign());
      case 5:
        // The signed shift keeps the sign and varies the length, so small integers turn up as
        // often as large ones.
        return static_cast<std::int64_t>(bits) >> (rng_() % 64);
      case 6:
        return Bits(Exponent(kOneExp - 100, kOneExp + 100), kIntBit, Sign());
      case 7:
        return rng_() % 2 == 0 ? kZero : kNegZero;
      default:  // short significands make exact results and ties common
        // The mask keeps the top 8 bits. Two such significands multiply to at most 16 bits, so
        // their products are exact unless they leave the range.
        return Bits(Exponent(kOneExp - 80, kOneExp + 80), Significand(bits) & ~(~0ull >> 8),
                    Sign());
    }
  }

  // A partner close to x in exponent, so that sums cancel or fall on ties.
  SoftExtended Near(SoftExtended x) {
    // Shifts the exponent by -70 to +69, past the 64-bit width in both directions.
    const int exponent = x.BiasedExponent() + static_cast<int>(rng_() % 140) - 70;
    if (exponent <= 0 || exponent >= 0x7FFF) return Next();
    // Half the partners copy x's significand with only the low 8 bits changed, so at equal
    // exponents and opposite signs nearly everything cancels. The other half are powers of two,
    // which land on a tie when they sit 64 places below x.
    const std::uint64_t sig = rng_() % 2 == 0 ? x.Significand() ^ (rng_() & 0xFF) : kIntBit;
    // x may be zero or subnormal, with its integer bit clear. Under a nonzero exponent that would
    // be a rejected encoding, so the bit is set here.
    return Bits(static_cast<std::uint16_t>(exponent), sig | kIntBit, Sign());
  }

  std::uint64_t Raw() { return rng_(); }

 private:
  std::uint16_t Exponent(int low, int high) {
    // Both bounds are included.
    return static_cast<std::uint16_t>(low + static_cast<int>(rng_() % (high - low + 1)));
  }
  std::uint64_t Significand(std::uint64_t bits) { return bits | kIntBit; }
  bool Sign() { return rng_() % 2 == 0; }

  std::mt19937_64 rng_;
};

struct BinaryOp {
  const char* name;
  // Every operation has the two-operand shape so that one test body serves them all; the
  // one-operand ones ignore the second argument.
  std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
  std::function<long double(long double, long double)> hardware;
};

class SoftExtendedDifferentialTest : public ::testing::TestWithParam<BinaryOp> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the comparison with long double is not
    // attempted on other formats.
    if (!kLongDoubleIsX87) GTEST_SKIP() << "long double is not the x87 format here";
  }
};

constexpr int kPairs = 1'000'000;

TEST_P(SoftExtendedDifferentialTest, MatchesTheHardwareBitForBit) {
  // The source is built anew for each operation from the same seed, and its draws do not depend on
  // the results, so all operations see the same pairs.
  OperandSource source(20240611);
  int failures = 0;
  // Stops after ten mismatches: one broken rounding path could otherwise print hundreds of
  // thousands of lines.
  for (int i = 0; i < kPairs && failures < 10; ++i) {
    const SoftExtended a = source.Next();
    // Independent operands rarely have close exponents, so every second pair is built with Near to
    // reach cancellation and ties.
    const SoftExtended b = i % 2 == 0 ? source.Next() : source.Near(a);
    const SoftExtended soft = GetParam().soft(a, b);
    const long double hardware = GetParam().hardware(ToHardware(a), ToHardware(b));
    if (!SameResult(soft, hardware)) {
      ADD_FAILURE() << Describe(a) << " " << GetParam().name << " " << Describe(b) << ": soft "
                    << Describe(soft) << ", hardware " << Describe(FromHardware(hardware));
      ++failures;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoftExtendedDifferentialTest,
    ::testing::Values(
        BinaryOp{"Add", std::plus<SoftExtended>{}, std::plus<long double>{}},
        BinaryOp{"Sub", std::minus<SoftExtended>{}, std::minus<long double>{}},
        BinaryOp{"Mul", std::multiplies<SoftExtended>{}, std::multiplies<long double>{}},
        BinaryOp{"Div", std::divides<SoftExtended>{}, std::divides<long double>{}},
        BinaryOp{"Sqrt", [](SoftExtended a, SoftExtended) { return sqrt(a); },
                 [](long double a, long double) { return std::sqrt(a); }},
        BinaryOp{"NearbyInt", [](SoftExtended a, SoftExtended) { return nearbyint(a); },
                 [](long double a, long double) { return std::nearbyint(a); }},
        // Comparisons and truncation, their results carried as small integers.
        BinaryOp{"Compare",
                 [](SoftExtended a, SoftExtended b) {
                   // One bit per relation, so a single number checks all six. a < b sets 2 + 4 + 8
                   // = 14, equality sets 1 + 8 + 32 = 41, and a NaN operand leaves only != with 2.
                   return SoftExtended{(a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 |
                                       (a > b) << 4 | (a >= b) << 5};
                 },
                 [](long double a, long double b) {
                   return static_cast<long double>((a == b) | (a != b) << 1 | (a < b) << 2 |
                                                   (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5);
                 }},
        BinaryOp{"TruncateInRange",
                 [](SoftExtended a, SoftExtended) {
                   // The guard matches the hardware side, where converting an out-of-range long
                   // double to int64_t is undefined. NaN fails both comparisons and gives zero.
                   // Out-of-range results are covered by TruncatesToInt64 instead.
                   return a > INT64_MIN && a < INT64_MAX
                              ? SoftExtended{static_cast<std::int64_t>(a)}
                              : kZero;
                 },
                 [](long double a, long double) {
                   return a > INT64_MIN && a < INT64_MAX
                              ? static_cast<long double>(static_cast<std::int64_t>(a))
                              : 0.0L;
                 }}),
    [](const ::testing::TestParamInfo<BinaryOp>& row) { return std::string(row.param.name); });

TEST(SoftExtendedDifferentialLimits, MatchLongDouble) {
  if (!kLongDoubleIsX87) GTEST_SKIP() << "long double is not the x87 format here";
  using Soft = std::numeric_limits<SoftExtended>;
  using Hard = std::numeric_limits<long double>;
  // The name travels with each pair so that a failure says which limit differs.
  for (const auto& [name, soft, hard] :
       {std::tuple{"min", Soft::min(), Hard::min()}, std::tuple{"max", Soft::max(), Hard::max()},
        std::tuple{"lowest", Soft::lowest(), Hard::lowest()},
        std::tuple{"epsilon", Soft::epsilon(), Hard::epsilon()},
        std::tuple{"round_error", Soft::round_error(), Hard::round_error()},
        std::tuple{"infinity", Soft::infinity(), Hard::infinity()},
        std::tuple{"denorm_min", Soft::denorm_min(), Hard::denorm_min()}}) {
    EXPECT_TRUE(SameResult(soft, hard)) << name;
  }
  // Checked only for being NaN, as the bit pattern of a quiet NaN is not part of what has to
  // agree.
  EXPECT_TRUE(isnan(Soft::quiet_NaN()));
  EXPECT_EQ(Soft::digits, Hard::digits);
  EXPECT_EQ(Soft::digits10, Hard::digits10);
  EXPECT_EQ(Soft::max_digits10, Hard::max_digits10);
  EXPECT_EQ(Soft::min_exponent, Hard::min_exponent);
  EXPECT_EQ(Soft::min_exponent10, Hard::min_exponent10);
  EXPECT_EQ(Soft::max_exponent, Hard::max_exponent);
  EXPECT_EQ(Soft::max_exponent10, Hard::max_exponent10);
}

// libc++ 14 writes a long double through double, so its to_chars is no reference there: the
// libstdc++ builds make this comparison.
#ifndef _LIBCPP_VERSION
bool LibraryWritesLongDoubleExactly() {
  char text[32];
  // The largest long double is far beyond double's range, so a library that goes through double
  // cannot produce this text.
  const char* end = std::to_chars(text, text + sizeof text, std::numeric_limits<long double>::max(),
                                  std::chars_format::scientific, 3)
                        .ptr;
  return std::string_view(text, static_cast<std::size_t>(end - text)) == "1.190e+4932";
}

TEST(SoftExtendedDecimalDifferentialTest, ToCharsMatchesTheStandardLibrary) {
  if (!kLongDoubleIsX87) GTEST_SKIP() << "long double is not the x87 format here";
  // Confirms the reference first. Without this, a library that loses precision would show up as
  // errors in the software conversion.
  ASSERT_TRUE(LibraryWritesLongDoubleExactly());
  OperandSource source(7);
  int failures = 0;
  for (int i = 0; i < 100'000 && failures < 10; ++i) {
    SoftExtended x = source.Next();
    // Most values where the program lives; every tenth anywhere in the range (slower).
    if (i % 10 != 0 && isfinite(x) &&
        (x.BiasedExponent() < kOneExp - 200 || x.BiasedExponent() > kOneExp + 200)) {
      // 2^200 is about 1.6e60, so the redrawn exponents keep the decimal exponents within about
      // sixty of zero.
      x = Bits(static_cast<std::uint16_t>(kOneExp - 200 + source.Raw() % 400), x.Significand());
    }
    // Every seventh value gets a precision from 0 to 18, the rest the 17 digits used in the tables
    // above.
    const int precision = i % 7 == 0 ? static_cast<int>(source.Raw() % 19) : 17;
    // The longest text has 27 characters: sign, digit, point, 18 decimals and an exponent such as
    // e+4932. Neither call can run short, which is why only ptr is read below.
    char soft[64], hardware[64];
    const auto softEnd =
        to_chars(soft, soft + sizeof soft, x, std::chars_format::scientific, precision).ptr;
    const auto hardwareEnd = std::to_chars(hardware, hardware + sizeof hardware, ToHardware(x),
                                           std::chars_format::scientific, precision)
                                 .ptr;
    if (std::string(soft, softEnd) != std::string(hardware, hardwareEnd)) {
      ADD_FAILURE() << Describe(x) << " precision " << precision << ": soft "
                    << std::string(soft, softEnd) << ", hardware "
                    << std::string(hardware, hardwareEnd);
      ++failures;
    }
  }
}
#endif

TEST(SoftExtendedDecimalDifferentialTest, FromDecimalMatchesStrtold) {
  if (!kLongDoubleIsX87) GTEST_SKIP() << "long double is not the x87 format here";
  std::mt19937_64 rng(11);
  int failures = 0;
  for (int i = 0; i < 20'000 && failures < 10; ++i) {
    // The random shift gives mantissas of every length from 64 bits down to one, instead of almost
    // only 19 and 20 digits.
    const std::uint64_t mantissa = rng() >> (rng() % 64);
    // A quarter of the exponents run from -4990 to 4949, far enough to overflow and to underflow;
    // the others stay between -40 and 39.
    const int exponent10 =
        i % 4 == 0 ? static_cast<int>(rng() % 9940) - 4990 : static_cast<int>(rng() % 80) - 40;
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa),
                  exponent10);
    const long double hardware = std::strtold(text, nullptr);
    const SoftExtended soft = SoftExtended::FromDecimal(mantissa, exponent10);
    if (!SameResult(soft, hardware)) {
      ADD_FAILURE() << text << ": soft " << Describe(soft) << ", hardware "
                    << Describe(FromHardware(hardware));
      ++failures;
    }
    // The text form with more digits than any integer holds: ties and near-ties beyond the
    // 19th digit.
    std::string longText = std::to_string(mantissa) + "." + std::to_string(rng()) +
                           std::string(rng() % 30, '0') + std::to_string(rng() % 10) + "e" +
                           std::to_string(exponent10);
    // The text can carry up to 70 digits, too many for FromDecimal's 64-bit mantissa, so it takes
    // the FromLiteralText path. The run of up to 29 zeros before the last digit places a lone
    // digit far to the right, where it can decide a rounding.
    const SoftExtended softText = SoftExtended::FromLiteralText(longText);
    if (!SameResult(softText, std::strtold(longText.c_str(), nullptr))) {
      ADD_FAILURE() << longText << ": soft " << Describe(softText) << ", hardware "
                    << Describe(FromHardware(std::strtold(longText.c_str(), nullptr)));
      ++failures;
    }
  }
}

}  // namespace
}  // namespace calvora
