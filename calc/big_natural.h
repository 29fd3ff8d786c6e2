// BigNatural: an unbounded non-negative integer with the few operations exact decimal
// conversion of SoftExtended needs.
#pragma once

#include <cstdint>
#include <vector>

#include "wide_uint.h"

namespace calvora {

class BigNatural {
 public:
  explicit BigNatural(std::uint64_t value = 0);

  bool IsZero() const { return limbs_.empty(); }
  int BitLength() const;

  BigNatural& MultiplySmall(std::uint32_t factor);
  BigNatural& MultiplyPow10(int exponent);
  BigNatural& ShiftLeft(int bits);
  BigNatural& ShiftRight1();
  BigNatural& Subtract(const BigNatural& smaller);

  friend int Compare(const BigNatural& a, const BigNatural& b);

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// floor(numerator / denominator), which must be below 2^bits (bits <= 128), and the remainder
// left in numerator. Used with quotients of a few dozen bits only, so bit by bit is enough.
U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator, int bits);

}  // namespace calvora
