// The 18 significant decimal digits of a long double computed in 128-bit integers: exact, and
// several times quicker than the library's conversion, for the magnitudes results usually have.
#pragma once

#include <cstdint>
#include <optional>

namespace calvora {

struct DecimalDigits {
  std::uint64_t digits;  // 10^17 <= digits < 10^18
  int exponent;          // the value's magnitude is digits * 10^(exponent - 17)
};

// |value| rounded to 18 significant digits, to nearest with ties to even on its exact binary
// value, as std::to_chars(value, scientific, 17) rounds it. Nothing for zero, non-finite values
// and magnitudes outside about 1e-10 .. 1e18, where 128 bits do not hold the exact product.
std::optional<DecimalDigits> FastEighteenDigits(long double value);

}  // namespace calvora
