// libFuzzer target: arbitrary bytes as typed numbers and as Extended values. Every value read
// must be finite, and every text written must follow the grammar of its notation.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended/number_display.h"
#include "calc/extended/number_reading.h"

namespace {

using calvora::Extended;

class Scan {
 public:
  explicit Scan(std::string_view s) : s_(s) {}
  bool AtEnd() const { return s_.empty(); }
  bool Eat(std::string_view token) {
    if (token.empty() || s_.substr(0, token.size()) != token) return false;
    s_.remove_prefix(token.size());
    return true;
  }
  // The run of decimal digits at the front, consumed.
  std::string_view Digits() {
    std::size_t n = 0;
    while (n < s_.size() && s_[n] >= '0' && s_[n] <= '9') ++n;
    const std::string_view run = s_.substr(0, n);
    s_.remove_prefix(n);
    return run;
  }

 private:
  std::string_view s_;
};

bool NoLeadingZero(std::string_view digits) {
  return !digits.empty() && (digits[0] != '0' || digits.size() == 1);
}
bool NoTrailingZero(std::string_view digits) {
  return !digits.empty() && digits.back() != '0';
}
bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// d[,ddd]E[-]n with a nonzero first digit, no trailing zero, at most `precision` digits, and an
// exponent that the plain form could not show: >= precision, or below -4 when `small` is allowed.
bool MatchesScientific(Scan in, int precision, std::string_view separator, bool small) {
  const std::string_view first = in.Digits();
  if (first.size() != 1 || first[0] == '0') return false;
  std::size_t digits = 1;
  if (in.Eat(separator)) {
    const std::string_view rest = in.Digits();
    if (!NoTrailingZero(rest)) return false;
    digits += rest.size();
  }
  if (!in.Eat("E")) return false;
  const bool negative = in.Eat("-");
  const std::string_view exponent = in.Digits();
  if (!NoLeadingZero(exponent) || !in.AtEnd()) return false;
  const int e = std::atoi(std::string(exponent).c_str()) * (negative ? -1 : 1);
  return digits <= static_cast<std::size_t>(precision) && (e >= precision || (small && e < -4));
}

bool MatchesGeneral(std::string_view text, int precision, std::string_view separator) {
  if (text == "0") return true;
  Scan in(text);
  in.Eat("-");
  if (MatchesScientific(in, precision, separator, true)) return true;
  const std::string_view integer = in.Digits();
  if (!NoLeadingZero(integer)) return false;
  std::string_view fraction;
  if (in.Eat(separator)) {
    fraction = in.Digits();
    if (!NoTrailingZero(fraction)) return false;
  }
  if (!in.AtEnd()) return false;
  if (integer == "0") {
    // Below 1: at most three zeros after the separator (0.0001 and up), then the digits.
    const std::size_t zeros = fraction.find_first_not_of('0');
    return !fraction.empty() && zeros <= 3 && fraction.size() - zeros <= std::size_t(precision);
  }
  return integer.size() + fraction.size() <= static_cast<std::size_t>(precision);
}

bool MatchesFixed(std::string_view text, int precision, int decimals, std::string_view separator) {
  Scan in(text);
  const bool negative = in.Eat("-");
  if (MatchesScientific(in, precision, separator, false)) return true;
  const std::string_view integer = in.Digits();
  if (!NoLeadingZero(integer) || integer.size() > static_cast<std::size_t>(precision)) {
    return false;
  }
  std::string_view fraction;
  if (decimals > 0) {
    if (!in.Eat(separator)) return false;
    fraction = in.Digits();
    if (fraction.size() != static_cast<std::size_t>(decimals)) return false;
  }
  if (!in.AtEnd()) return false;
  return !(negative && AllZeros(integer) && AllZeros(fraction));  // zero has no sign
}

[[noreturn]] void Fail(const char* what, Extended value, const std::string& text) {
  std::fprintf(stderr, "%s: %.21Lg gave \"%s\"\n", what, value, text.c_str());
  std::abort();
}

void CheckDisplay(Extended value) {
  constexpr std::string_view kSeparators[] = {",", "\u066B"};
  struct Fixed {
    int precision;
    int decimals;
  };
  constexpr Fixed kFixed[] = {{4, 3}, {2, 4}, {1, 0}, {7, 1}, {18, 20}};
  constexpr int kGeneral[] = {4, 1, 18};
  for (std::string_view separator : kSeparators) {
    for (const Fixed& f : kFixed) {
      const std::string text = calvora::FormatFixed(value, f.precision, f.decimals, separator);
      if (!MatchesFixed(text, f.precision, f.decimals, separator)) Fail("fixed", value, text);
    }
    for (int precision : kGeneral) {
      const std::string text = calvora::FormatGeneral(value, precision, separator);
      if (!MatchesGeneral(text, precision, separator)) Fail("general", value, text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view separator : {",", "."}) {
    const std::optional<Extended> read = calvora::ReadNumber(text, separator);
    if (!read) continue;
    if (!std::isfinite(*read)) Fail("read", *read, std::string(text));
    CheckDisplay(*read);
  }
  // The 80 bits of an Extended, made canonical by one operation as any computed value is.
  constexpr std::size_t kBytes = 10;
  if (size >= kBytes) {
    Extended raw = 0;
    std::memcpy(&raw, data, kBytes);
    raw *= 1;
    if (std::isfinite(raw)) CheckDisplay(raw);
  }
  return 0;
}
