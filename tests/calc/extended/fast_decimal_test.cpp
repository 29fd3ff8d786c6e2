// The 128-bit shortcut to 18 digits must agree with the library's exact conversion everywhere
// it answers, ties to even included.
#include "calc/extended/fast_decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace calvora {
namespace {

std::string Reference(long double value) {
  std::array<char, 40> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                 std::chars_format::scientific, 17)
                       .ptr;
  return std::string(text.data(), end);
}

std::string Shown(const DecimalDigits& d) {
  const std::string digits = std::to_string(d.digits);
  const std::string exponent = std::to_string(std::abs(d.exponent));
  return digits.substr(0, 1) + "." + digits.substr(1) + (d.exponent < 0 ? "e-" : "e+") +
         (exponent.size() < 2 ? "0" : "") + exponent;
}

void ExpectAgrees(long double value) {
  const std::optional<DecimalDigits> fast = FastEighteenDigits(value);
  if (fast) {
    EXPECT_EQ(Shown(*fast), Reference(value)) << static_cast<double>(value);
  }
}

TEST(FastEighteenDigits, ServesTheResultsUsualMagnitudes) {
  for (long double v : {14.880952380952380952L, 0.03L, 0.0050251256281407035L, 1.5e-10L, 1e17L,
                        9.99999999999999999e17L, 1.0L, 7.2e4L}) {
    EXPECT_TRUE(FastEighteenDigits(v).has_value()) << static_cast<double>(v);
    EXPECT_TRUE(FastEighteenDigits(-v).has_value()) << static_cast<double>(v);
  }
}

TEST(FastEighteenDigits, LeavesTheRestToTheLibrary) {
  for (long double v : {0.0L, 1e-12L, 2e18L, 1e300L, HUGE_VALL, std::nanl("")}) {
    EXPECT_FALSE(FastEighteenDigits(v).has_value()) << static_cast<double>(v);
  }
}

// 19 significant digits ending in 5 are exact in a 64-bit significand: the cases where the
// rounding direction is decided by the tie rule alone.
TEST(FastEighteenDigits, TiesGoToEven) {
  struct Tie {
    long double value;
    std::uint64_t digits;
  };
  for (const Tie& tie : {Tie{123456789012345678.5L, 123456789012345678},
                         Tie{123456789012345677.5L, 123456789012345678},
                         Tie{999999999999999999.5L, 100000000000000000},
                         Tie{12345678901234567.25L, 123456789012345672},
                         Tie{12345678901234567.75L, 123456789012345678}}) {
    const std::optional<DecimalDigits> fast = FastEighteenDigits(tie.value);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->digits, tie.digits);
    ExpectAgrees(tie.value);
  }
}

TEST(FastEighteenDigits, AgreesWithTheLibraryOnRandomValues) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-11.0, 19.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 200000; ++i) {
    // A random 64-bit significand at a random scale, so every low bit takes part.
    const long double scale = std::pow(10.0L, static_cast<long double>(exponent(random)));
    const long double value =
        scale * (static_cast<long double>(bits(random) | (std::uint64_t{1} << 63)) / 0x1p63L);
    ExpectAgrees(value);
    ExpectAgrees(std::nextafter(value, 0.0L));
  }
}

}  // namespace
}  // namespace calvora
