// The number type of every length, ratio and intermediate result: the 80-bit extended format,
// the built-in long double where it is that format, else the same format computed in software
// (CMake option CALVORA_SOFT_EXTENDED). Both give the same results bit for bit.
#pragma once

#if CALVORA_SOFT_EXTENDED
#include <string_view>
#include <type_traits>

#include "calc/extended/soft_extended.h"
#else
#include <limits>
#endif

namespace calvora {

// Decimal constants are written 4.5_ext: the Extended nearest to the decimal number, in either
// representation (a long double literal would have another format where long double does).
#if CALVORA_SOFT_EXTENDED

using Extended = SoftExtended;

namespace soft_literal {

template <char... kChars>
constexpr Extended Read() {
  constexpr char kText[] = {kChars...};
  return SoftExtended::FromLiteralText(std::string_view(kText, sizeof...(kChars)));
}

// A literal used when the program runs, read once: as a constant where the compiler can compute
// it, else at its first use. Read at every use, even 0.0_ext would cost a division of big
// integers each time.
template <char... kChars>
Extended Kept() {
  static const Extended value = Read<kChars...>();
  return value;
}

}  // namespace soft_literal

// constexpr rather than consteval: a constant such as 1e-4000 takes more steps than some
// compilers allow at compile time, and is then computed once when the program runs.
template <char... kChars>
constexpr Extended operator""_ext() {
  if (std::is_constant_evaluated()) return soft_literal::Read<kChars...>();
  return soft_literal::Kept<kChars...>();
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
