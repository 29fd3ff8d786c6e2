// Decimal logarithms of Extended values and back.
#include "calc/planning/log_scale.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/extended/checked_arith.h"
#include "calc/extended/decimal_digits.h"
#include "calc/extended/number_reading.h"

namespace calvora {

// Splits the value into an 18-digit integer and an exponent so that only the logarithm is a
// double: 2 gives log10(2E17) − 17 + 0, about 0.301.
double Log10(Extended positive) {
  constexpr int kDecimals = 17;
  const DecimalDigits d = EighteenDigitsOf(positive);
  return std::log10(static_cast<double>(d.digits)) - kDecimals + d.exponent;
}

Extended DecimalValue(long long mantissa, long long exponent) {
  const std::optional<Extended> value =
      ReadNumber(std::to_string(mantissa) + "E" + std::to_string(exponent), ".");
  if (!value) throw CalcFault{};
  return *value;
}

Extended PowerOfTen(double x) {
  constexpr int kDigits = 9;
  const double whole = std::floor(x);
  // floor keeps the fraction in [0, 1) for negative x too: −1.5 gives whole −2, mantissa 316227766
  // and exponent −10, about 0.0316.
  return DecimalValue(std::llround(std::pow(10.0, x - whole + (kDigits - 1))),
                      static_cast<long long>(whole) - kDigits + 1);
}

}  // namespace calvora
