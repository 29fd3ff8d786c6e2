// The checked Extended operations: which results are faults (division by zero, invalid
// operations, overflow, rounding out of the 64-bit range) and which are not (underflow).
#include "calc/extended/checked_arith.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace calvora {
namespace {

// Checks the operations from two sides. Calls that must throw CalcFault are kept as closures in
// one table and run by a single parameterised test; calls that must return a value are compared
// directly in the plain tests. The constants put cases right at the edges where a result stops
// fitting.
constexpr Extended kMax = std::numeric_limits<Extended>::max();
// The smallest positive normal value; the most negative number is -kMax.
constexpr Extended kMinNormal = std::numeric_limits<Extended>::min();
// One more than INT64_MAX, so Round must refuse kTwo63 yet accept kTwo63 - 1.
constexpr Extended kTwo63 = 9223372036854775808.0_ext;

struct Faulty {
  const char* name;
  // Deferred, so that the throw happens inside EXPECT_THROW and not while the table is being
  // built.
  std::function<void()> operation;
};

void PrintTo(const Faulty& row, std::ostream* os) {
  *os << row.name;
}

class CheckedFault : public testing::TestWithParam<Faulty> {};

TEST_P(CheckedFault, Throws) {
  EXPECT_THROW(GetParam().operation(), CalcFault);
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckedFault,
                         testing::Values(Faulty{"NonzeroByZero", [] { Div(1, 0); }},
                                         Faulty{"NegativeByNegativeZero",
                                                [] { Div(-1, -0.0_ext); }},
                                         Faulty{"ZeroByZero", [] { Div(0, 0); }},
                                         Faulty{"SqrtOfNegative", [] { Sqrt(-1e-4000_ext); }},
                                         Faulty{"AddOverflow", [] { Add(kMax, kMax); }},
                                         Faulty{"SubOverflow", [] { Sub(-kMax, kMax); }},
                                         Faulty{"MulOverflow", [] { Mul(kMax, 2); }},
                                         Faulty{"DivOverflow", [] { Div(kMax, 0.5_ext); }},
                                         Faulty{"RoundAt2To63", [] { Round(kTwo63); }},
                                         Faulty{"RoundBelowMinus2To63", [] { Round(-kTwo63 - 1); }},
                                         Faulty{"RoundHuge", [] { Round(1e30_ext); }}),
                         [](const auto& test) { return test.param.name; });

TEST(CheckedArith, UnderflowIsNoFault) {
  // The product is near 2^-32764, far below the smallest subnormal 2^-16445, so it becomes zero.
  EXPECT_EQ(Mul(kMinNormal, kMinNormal), 0);
  EXPECT_EQ(Div(std::numeric_limits<Extended>::denorm_min(), 4), 0);
  EXPECT_EQ(Div(1e-4000_ext, 1e4000_ext), 0);
  EXPECT_GT(Div(kMinNormal, 2), 0);  // subnormal, kept
}

TEST(CheckedArith, OrdinaryResults) {
  EXPECT_EQ(Add(1, 2), 3);
  EXPECT_EQ(Sub(1, 3), -2);
  EXPECT_EQ(Mul(-4, 0.5_ext), -2);
  EXPECT_EQ(Div(1, 4), 0.25_ext);
  EXPECT_EQ(Div(0, 5), 0);
  EXPECT_EQ(Sqrt(2304), 48);
  EXPECT_EQ(Sqrt(-0.0_ext), 0);  // the square root of a negative zero is no fault
}

TEST(CheckedRound, TiesToEvenWithin64Bits) {
  struct Row {
    Extended value;
    std::int64_t rounded;
  };
  // 1.5 and 2.5 both give 2, the even neighbour. The last two rows are the ends of the range that
  // still fit.
  for (const Row& row : {Row{0.5_ext, 0}, Row{1.5_ext, 2}, Row{2.5_ext, 2}, Row{-0.5_ext, 0},
                         Row{-2.5_ext, -2}, Row{2.4999_ext, 2}, Row{54.999_ext, 55},
                         Row{kTwo63 - 1, INT64_MAX}, Row{-kTwo63, INT64_MIN}}) {
    EXPECT_EQ(Round(row.value), row.rounded) << row.value;
  }
}

}  // namespace
}  // namespace calvora
