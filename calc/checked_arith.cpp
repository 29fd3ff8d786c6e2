// Faults are detected from the operands and the result rather than from the floating-point
// status flags, which the optimiser may move across the operation.
#include "checked_arith.h"

#include <cmath>

namespace calvora {

namespace {

Extended Checked(Extended result) {
  // Operands are always finite here, so an infinite or NaN result is an overflow or an
  // invalid operation.
  if (!std::isfinite(result)) throw CalcFault{};
  return result;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
  if (b == 0) throw CalcFault{};  // nonzero / 0 and 0 / 0 alike
  return Checked(a / b);
}

Extended Sqrt(Extended a) {
  if (a < 0) throw CalcFault{};
  return std::sqrt(a);
}

std::int64_t Round(Extended a) {
  constexpr Extended kTwo63 = 9223372036854775808.0L;
  const Extended r = std::nearbyint(a);  // default rounding mode: to nearest, ties to even
  if (!(r >= -kTwo63 && r < kTwo63)) throw CalcFault{};
  return static_cast<std::int64_t>(r);
}

}  // namespace calvora
