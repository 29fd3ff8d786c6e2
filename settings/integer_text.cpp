// The integer conversion of the settings file's index lines.
#include "settings/integer_text.h"

#include <algorithm>

#include "text/digit_value.h"

namespace calvora {
namespace {

// The value of a non-empty run of digits, or nothing when a character is no digit or the
// value passes `limit` (checked digit by digit, so any number of leading zeros is fine).
std::optional<std::int64_t> ReadDigits(std::string_view digits, int base, std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (text.empty()) return std::nullopt;

  for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (!text.starts_with(prefix)) continue;
    const auto value = ReadDigits(text.substr(prefix.size()), 16, 0xFFFFFFFF);
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
  }

  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  const auto value = ReadDigits(text, 10, negative ? 2147483648 : 2147483647);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -*value : *value);
}

}  // namespace calvora
