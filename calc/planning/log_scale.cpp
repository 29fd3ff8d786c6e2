// Decimal logarithms of Extended values and back.
#include "calc/planning/log_scale.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_reading.h"

namespace calvora {

double Log10(Extended positive) {
  using std::to_chars;  // unqualified, it finds the software format's own too
  constexpr int kDecimals = 17;
  std::array<char, 32> text;  // "d.<17 digits>e-dddd"
  const char* end = to_chars(text.data(), text.data() + text.size(), positive,
                             std::chars_format::scientific, kDecimals)
                        .ptr;
  std::uint64_t digits = 0;
  const char* p = text.data();
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  int exponent = 0;
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  return std::log10(static_cast<double>(digits)) - kDecimals + exponent;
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
  return DecimalValue(std::llround(std::pow(10.0, x - whole + (kDigits - 1))),
                      static_cast<long long>(whole) - kDigits + 1);
}

}  // namespace calvora
