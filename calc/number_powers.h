// The powers of ten that number reading scales by, each the Extended nearest to the exact
// power, worked out at compile time with exact integer arithmetic.
#pragma once

#include <array>
#include <cstdint>

#include "extended.h"

namespace calvora::number_powers {

namespace detail {

// Room for 5^4608 (10,700 bits), the largest power of five the tables need.
inline constexpr int kWords = 360;

// An unsigned integer in 32-bit words, least significant first.
struct Wide {
  std::array<std::uint32_t, kWords> word{};
  int used = 1;
};

constexpr void MulSmall(Wide& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < x.used; ++i) {
    const std::uint64_t product = std::uint64_t{x.word[i]} * factor + carry;
    x.word[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) x.word[x.used++] = static_cast<std::uint32_t>(carry);
}

constexpr void MulPowerOfFive(Wide& x, int n) {
  constexpr int kChunk = 13;  // 5^13 is the largest power of five in 32 bits
  std::uint32_t five_to_chunk = 1;
  for (int i = 0; i < kChunk; ++i) five_to_chunk *= 5;
  for (; n >= kChunk; n -= kChunk) MulSmall(x, five_to_chunk);
  std::uint32_t rest = 1;
  for (; n > 0; --n) rest *= 5;
  MulSmall(x, rest);
}

constexpr int BitLength(std::uint32_t w) {
  int length = 0;
  for (; w != 0; w >>= 1) ++length;
  return length;
}

constexpr bool Bit(const Wide& x, int index) {
  return (x.word[index / 32] >> (index % 32)) & 1u;
}

// x * 2^exponent, exact while the result is a normal Extended; steps of 2^60 keep every
// intermediate value in range.
constexpr Extended ScaleByTwo(Extended x, int exponent) {
  constexpr Extended kTwo60 = static_cast<Extended>(std::uint64_t{1} << 60);
  for (; exponent >= 60; exponent -= 60) x *= kTwo60;
  return x * static_cast<Extended>(std::uint64_t{1} << exponent);
}

// The Extended nearest to x * 2^two_exponent (ties to even), for x * 2^two_exponent >= 1.
constexpr Extended Nearest(const Wide& x, int two_exponent) {
  const int length = (x.used - 1) * 32 + BitLength(x.word[x.used - 1]);
  const int dropped = length > 64 ? length - 64 : 0;
  std::uint64_t significand = 0;
  for (int i = length - 1; i >= dropped; --i) significand = (significand << 1) | Bit(x, i);
  bool round_up = false;
  if (dropped > 0 && Bit(x, dropped - 1)) {
    bool sticky = false;
    for (int i = 0; i < dropped - 1 && !sticky; ++i) sticky = Bit(x, i);
    round_up = sticky || (significand & 1u) != 0;
  }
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
  Wide five_to_n;
  five_to_n.word[0] = 1;
  for (int i = 0; i < kCount; ++i) {
    if (i > 0) MulPowerOfFive(five_to_n, kStep);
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
