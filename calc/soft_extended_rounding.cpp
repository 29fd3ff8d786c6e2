// Unpacking and the single rounding step of SoftExtended.
#include "soft_extended_rounding.h"

#include <bit>

namespace calvora::soft_extended {

Unpacked Unpack(SoftExtended x) {
  const std::uint64_t sig = x.Significand();
  if (x.BiasedExponent() != 0) return {x.Negative(), x.BiasedExponent() - SoftExtended::kBias, sig};
  // A subnormal has the exponent of the smallest normal; normalise its significand.
  const int shift = std::countl_zero(sig);
  return {x.Negative(), 1 - SoftExtended::kBias - shift, sig << shift};
}

int CountLeadingZeros(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

U128 ShiftRightJam(U128 m, int n) {
  if (n <= 0) return m;
  if (n >= 128) return m != 0 ? 1 : 0;
  return (m >> n) | ((m << (128 - n)) != 0 ? 1 : 0);
}

SoftExtended RoundPack(bool negative, int exp, U128 m) {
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
  if (biased >= SoftExtended::kMaxExponent) {
    return SoftExtended::FromBits(negative, SoftExtended::kMaxExponent, SoftExtended::kIntegerBit);
  }
  return SoftExtended::FromBits(negative, static_cast<std::uint16_t>(biased), sig);
}

}  // namespace calvora::soft_extended
