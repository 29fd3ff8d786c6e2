// The 18 significant decimal digits of a long double computed in 128-bit integers: exact, and
// several times quicker than the library's conversion, for the magnitudes results usually have.
#pragma once

#include <optional>

#include "calc/extended/decimal_digits.h"

namespace calvora {

// |value| rounded to 18 significant digits, to nearest with ties to even on its exact binary
// value, as std::to_chars(value, scientific, 17) rounds it. Nothing for zero, non-finite values
// and magnitudes outside about 1e-10 .. 1e18, where 128 bits do not hold the exact product.
std::optional<DecimalDigits> FastEighteenDigits(long double value);

}  // namespace calvora
