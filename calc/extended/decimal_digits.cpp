#include "calc/extended/decimal_digits.h"

#include <array>
#include <charconv>

#if !CALVORA_SOFT_EXTENDED
#include <optional>

#include "calc/extended/fast_decimal.h"
#endif

namespace calvora {

DecimalDigits EighteenDigitsOf(Extended value) {
#if CALVORA_SOFT_EXTENDED
  const SoftDecimal exact = ScientificDigits(value, 18);
  return {exact.digits, exact.exponent10};
#else
  if (const std::optional<DecimalDigits> fast = FastEighteenDigits(value)) return *fast;
  // Beyond the shortcut's magnitudes, the library's exact conversion, read back; it ignores the
  // C locale, which the program changes.
  std::array<char, 32> text;  // "-d.<17 digits>e-dddd" at most
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                  std::chars_format::scientific, 17)
                        .ptr;
  const char* p = text.data();
  if (*p == '-') ++p;
  DecimalDigits d{0, 0};
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, d.exponent);
  return d;
#endif
}

}  // namespace calvora
