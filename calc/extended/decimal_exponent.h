// The decimal exponent of a power of two: the first guess of both binary-to-decimal conversions.
#pragma once

#include <cmath>

namespace calvora {

// floor(k * log10(2)), the decimal exponent of 2^k; exact for every exponent of the 80-bit
// format, since no such product lies within rounding of an integer.
inline int FloorLog10OfPow2(int k) {
  constexpr double kLog10Of2 = 0.30102999566398119521;
  return static_cast<int>(std::floor(k * kLog10Of2));
}

}  // namespace calvora
