// Bit-exact moves between SoftExtended and the x87 long double, for differential checks on
// machines where long double is that format.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/extended/soft_extended.h"

namespace calvora::testing {

inline constexpr bool kLongDoubleIsX87 = std::numeric_limits<long double>::digits == 64 &&
                                         std::numeric_limits<long double>::max_exponent == 16384;

// The x87 layout in memory: 8 bytes of significand, then 2 bytes of sign and exponent.
inline long double ToHardware(SoftExtended x) {
  long double result = 0;
  const std::uint64_t significand = x.Significand();
  const auto top = static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent());
  std::memcpy(&result, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &top, 2);
  return result;
}

inline SoftExtended FromHardware(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t top = 0;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return SoftExtended::FromBits((top & 0x8000) != 0, top & 0x7FFF, significand);
}

// Same value and encoding, except that any NaN matches any NaN: the payload is not part of
// what the program relies on, only that an invalid operation gives NaN.
inline bool SameResult(SoftExtended soft, long double hardware) {
  const SoftExtended expected = FromHardware(hardware);
  if (isnan(expected)) return isnan(soft);
  return soft.Negative() == expected.Negative() &&
         soft.BiasedExponent() == expected.BiasedExponent() &&
         soft.Significand() == expected.Significand();
}

}  // namespace calvora::testing
