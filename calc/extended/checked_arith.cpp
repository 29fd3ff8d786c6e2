// Faults are detected from the operands and the result rather than from the floating-point
// status flags, which the optimiser may move across the operation.
#include "calc/extended/checked_arith.h"

#include <cmath>

namespace calvora {

namespace {

Extended Checked(Extended result) {
  using std::isfinite;  // unqualified calls find the software format's own functions too
  // Operands are always finite here, so an infinite or NaN result is an overflow or an
  // invalid operation.
  if (!isfinite(result)) throw CalcFault{};
  return result;
}

}  // namespace

Extended Add(Extended a, Extended b) {
  return Checked(a + b);
}
Extended Sub(Extended a, Extended b) {
  return Checked(a - b);
}
Extended Mul(Extended a, Extended b) {
  return Checked(a * b);
}

Extended Div(Extended a, Extended b) {
  if (b == 0) throw CalcFault{};  // nonzero / 0 and 0 / 0 alike
  return Checked(a / b);
}

Extended Sqrt(Extended a) {
  using std::sqrt;
  if (a < 0) throw CalcFault{};
  return sqrt(a);
}

std::int64_t Round(Extended a) {
  using std::nearbyint;
  constexpr Extended kTwo63 = 9223372036854775808.0_ext;
  const Extended r = nearbyint(a);  // default rounding mode: to nearest, ties to even
  if (!(r >= -kTwo63 && r < kTwo63)) throw CalcFault{};
  return static_cast<std::int64_t>(r);
}

}  // namespace calvora
