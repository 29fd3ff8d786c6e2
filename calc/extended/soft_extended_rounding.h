// The internal steps SoftExtended's arithmetic and decimal conversions share: classifying and
// unpacking a value, and rounding an exact 128-bit significand into the format.
#pragma once

#include <bit>
#include <cstdint>

#include "calc/extended/soft_extended.h"
#include "calc/extended/wide_uint.h"

namespace calvora::soft_extended {

inline constexpr SoftExtended kNaN = SoftExtended::FromBits(true, SoftExtended::kMaxExponent, 0);

constexpr SoftExtended Infinity(bool negative) {
  return SoftExtended::FromBits(negative, SoftExtended::kMaxExponent, SoftExtended::kIntegerBit);
}

constexpr SoftExtended Zero(bool negative) {
  return SoftExtended::FromBits(negative, 0, 0);
}

constexpr bool IsInf(SoftExtended x) {
  return x.BiasedExponent() == SoftExtended::kMaxExponent &&
         x.Significand() == SoftExtended::kIntegerBit;
}

constexpr bool IsZero(SoftExtended x) {
  return x.BiasedExponent() == 0 && x.Significand() == 0;
}

// A finite nonzero value: sig * 2^(exp - 63), with the top bit of sig set.
struct Unpacked {
  bool negative;
  int exp;
  std::uint64_t sig;
};

constexpr Unpacked Unpack(SoftExtended x) {
  const std::uint64_t sig = x.Significand();
  if (x.BiasedExponent() != 0) return {x.Negative(), x.BiasedExponent() - SoftExtended::kBias, sig};
  // A subnormal has the exponent of the smallest normal; normalise its significand.
  const int shift = std::countl_zero(sig);
  return {x.Negative(), 1 - SoftExtended::kBias - shift, sig << shift};
}

constexpr int CountLeadingZeros(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> n, with bit 0 set when any bit shifted out was set (it then stands for all of them).
constexpr U128 ShiftRightJam(U128 m, int n) {
  if (n <= 0) return m;
  if (n >= 128) return m != 0 ? 1 : 0;
  return (m >> n) | ((m << (128 - n)) != 0 ? 1 : 0);
}

// The value m * 2^(exp - 127), m with its top bit set and bit 0 possibly a sticky bit, rounded
// to nearest, ties to even: a subnormal below the normal range, infinity above it.
constexpr SoftExtended RoundPack(bool negative, int exp, U128 m) {
  int biased = exp + SoftExtended::kBias;
  // Below the normal range the significand loses bits: the exponent field stays at its
  // minimum and the value is shifted right by the difference.
  if (biased < 1) {
    m = ShiftRightJam(m, 1 - biased);
    biased = 0;
  }
  auto sig = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (rest > kHalf || (rest == kHalf && (sig & 1) != 0)) {
    ++sig;
    if (sig == 0) {  // carried out of the significand: the next binade
      sig = SoftExtended::kIntegerBit;
      ++biased;
    }
  }
  // A subnormal that rounded up to the integer bit is the smallest normal.
  if (biased == 0 && (sig & SoftExtended::kIntegerBit) != 0) biased = 1;
  if (biased >= SoftExtended::kMaxExponent) return Infinity(negative);
  return SoftExtended::FromBits(negative, static_cast<std::uint16_t>(biased), sig);
}

}  // namespace calvora::soft_extended
