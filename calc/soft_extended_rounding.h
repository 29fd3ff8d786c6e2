// The internal steps SoftExtended's arithmetic and decimal conversions share: unpacking a
// finite nonzero value and rounding an exact 128-bit significand into the format.
#pragma once

#include <cstdint>

#include "soft_extended.h"
#include "wide_uint.h"

namespace calvora::soft_extended {

// A finite nonzero value: sig * 2^(exp - 63), with the top bit of sig set.
struct Unpacked {
  bool negative;
  int exp;
  std::uint64_t sig;
};

Unpacked Unpack(SoftExtended x);

int CountLeadingZeros(U128 m);

// m >> n, with bit 0 set when any bit shifted out was set (it then stands for all of them).
U128 ShiftRightJam(U128 m, int n);

// The value m * 2^(exp - 127), m with its top bit set and bit 0 possibly a sticky bit, rounded
// to nearest, ties to even: a subnormal below the normal range, infinity above it.
SoftExtended RoundPack(bool negative, int exp, U128 m);

}  // namespace calvora::soft_extended
