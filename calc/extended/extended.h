// The number type of every length, ratio and intermediate result: the 80-bit extended format,
// the built-in long double where it is that format, else the same format computed in software
// (CMake option CALVORA_SOFT_EXTENDED). Both give the same results bit for bit.
#pragma once

#if CALVORA_SOFT_EXTENDED
#include <string_view>

#include "calc/extended/soft_extended.h"
#else
#include <limits>
#endif

namespace calvora {

// Decimal constants are written 4.5_ext: the Extended nearest to the decimal number, in either
// representation (a long double literal would have another format where long double does).
#if CALVORA_SOFT_EXTENDED

using Extended = SoftExtended;

// constexpr rather than consteval: a constant such as 1e-4000 takes more steps than some
// compilers allow at compile time, and is then computed when the program runs.
template <char... kChars>
constexpr Extended operator""_ext() {
  constexpr char kText[] = {kChars...};
  return SoftExtended::FromLiteralText(std::string_view(kText, sizeof...(kChars)));
}

#else

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the 80-bit format: 64-bit significand, 15-bit exponent; "
              "configure with CALVORA_SOFT_EXTENDED=ON on this platform");

consteval Extended operator""_ext(long double value) {
  return value;
}
consteval Extended operator""_ext(unsigned long long value) {
  return static_cast<Extended>(value);
}

#endif

}  // namespace calvora
