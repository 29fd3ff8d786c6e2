// An Extended's 18 significant decimal digits as one integer: for the code that works on them
// (the display notations, decimal logarithms) rather than on their text.
#pragma once

#include <cstdint>

#include "calc/extended/extended.h"

namespace calvora {

struct DecimalDigits {
  std::uint64_t digits;  // 10^17 <= digits < 10^18
  int exponent;          // the value's magnitude is digits * 10^(exponent - 17)
};

// |value| rounded to 18 significant digits, to nearest with ties to even on its exact binary
// value, as std::to_chars(value, scientific, 17) rounds it; value finite and nonzero.
DecimalDigits EighteenDigitsOf(Extended value);

}  // namespace calvora
