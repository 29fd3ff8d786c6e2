// The powers of ten that number reading scales by, each the Extended nearest to the exact
// power, worked out at compile time with exact integer arithmetic.
#pragma once

#include <array>
#include <cstdint>

#include "calc/extended/big_natural.h"
#include "calc/extended/extended.h"

namespace calvora::number_powers {

namespace detail {

// x * 2^exponent, exact while the result is a normal Extended; steps of 2^60 keep every
// intermediate value in range.
constexpr Extended ScaleByTwo(Extended x, int exponent) {
  constexpr Extended kTwo60 = static_cast<Extended>(std::uint64_t{1} << 60);
  for (; exponent >= 60; exponent -= 60) x *= kTwo60;
  return x * static_cast<Extended>(std::uint64_t{1} << exponent);
}

// The Extended nearest to x * 2^two_exponent (ties to even), for x * 2^two_exponent >= 1.
constexpr Extended Nearest(BigNatural x, int two_exponent) {
  const int dropped = x.BitLength() > 64 ? x.BitLength() - 64 : 0;
  bool round_up = false;
  if (dropped > 0) {
    const bool below_half = x.ShiftRightSticky(dropped - 1);
    const bool half = (x.Low128() & 1) != 0;
    x.ShiftRightSticky(1);
    round_up = half && (below_half || (x.Low128() & 1) != 0);
  }
  auto significand = static_cast<std::uint64_t>(x.Low128());
  int exponent = dropped + two_exponent;
  if (round_up && ++significand == 0) {  // carried out of the 64 bits: 2^64
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  return ScaleByTwo(static_cast<Extended>(significand), exponent);
}

// Nearest Extended to 10^(step * i) for i = 0 .. count - 1, built from one running 5^n.
template <int kStep, int kCount>
constexpr std::array<Extended, kCount> Powers() {
  std::array<Extended, kCount> table{};
  BigNatural five_to_n(1);
  for (int i = 0; i < kCount; ++i) {
    if (i > 0) five_to_n.MultiplyPow5(kStep);
    table[i] = Nearest(five_to_n, kStep * i);  // 10^n = 5^n * 2^n
  }
  return table;
}

}  // namespace detail

// 10^q, 10^(32 j) and 10^(512 m): the three factors of 10^(q + 32 j + 512 m), q < 32, j < 16.
inline constexpr std::array<Extended, 32> kUnits = detail::Powers<1, 32>();
inline constexpr std::array<Extended, 16> kThirtyTwos = detail::Powers<32, 16>();
// 10^4608 is the largest multiple of 10^512 within the Extended range.
inline constexpr std::array<Extended, 10> kFiveTwelves = detail::Powers<512, 10>();

}  // namespace calvora::number_powers
