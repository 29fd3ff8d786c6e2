// Writing numbers in the fixed and the general notation, from the value's 18-digit decimal
// form, and writing integers.
#include "calc/extended/number_display.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "calc/extended/decimal_digits.h"

namespace calvora {

namespace {

constexpr int kDigits = 18;

// sign d0.d1d2...d17 x 10^exponent, digits as values 0..9; zero is Decimal{}, without sign.
struct Decimal {
  std::array<char, kDigits> digit{};
  int exponent = 0;
  bool negative = false;
  bool zero = true;

  // The digit worth 10^power, 0 outside the 18 digits.
  char At(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < kDigits ? digit[index] : 0;
  }
  int LastNonZero() const {
    int last = kDigits - 1;
    while (last > 0 && digit[last] == 0) --last;
    return last;
  }
};

// The value to 18 significant digits, rounded to nearest from its exact binary value.
Decimal EighteenDigits(Extended value) {
  Decimal d;
  if (value == 0) return d;
  const DecimalDigits exact = EighteenDigitsOf(value);
  d.zero = false;
  d.negative = value < 0;
  d.exponent = exact.exponent;
  std::uint64_t rest = exact.digits;
  for (int i = kDigits - 1; i >= 0; --i, rest /= 10) d.digit[i] = static_cast<char>(rest % 10);
  return d;
}

// Keeps `kept` significant digits, rounding the magnitude up when the first dropped digit is 5
// or more; a carry out of the first digit raises the exponent. kept <= 0 rounds at a place
// above the first digit.
void RoundTo(Decimal& d, int kept) {
  if (d.zero || kept >= kDigits) return;
  if (kept < 0 || (kept == 0 && d.digit[0] < 5)) {
    d = Decimal{};
    return;
  }
  const bool up = d.digit[kept] >= 5;
  std::fill(d.digit.begin() + kept, d.digit.end(), 0);
  if (!up) return;
  int i = kept - 1;
  for (; i >= 0 && d.digit[i] == 9; --i) d.digit[i] = 0;
  if (i >= 0) {
    ++d.digit[i];
  } else {
    d.digit[0] = 1;  // all nines, or kept == 0: one digit above the old first
    ++d.exponent;
  }
}

void AppendDigit(std::string& out, char digit) {
  out.push_back(static_cast<char>('0' + digit));
}

void AppendSign(std::string& out, const Decimal& d) {
  if (d.negative) out.push_back('-');
}

std::string General(Decimal d, int precision, std::string_view separator) {
  if (d.zero) return "0";
  RoundTo(d, precision);
  std::string out;
  out.reserve(32);
  AppendSign(out, d);
  const int last = d.LastNonZero();
  if (d.exponent >= precision || d.exponent < -4) {
    AppendDigit(out, d.digit[0]);
    if (last > 0) {
      out.append(separator);
      for (int i = 1; i <= last; ++i) AppendDigit(out, d.digit[i]);
    }
    out.push_back('E');
    out.append(IntegerText(d.exponent));
  } else if (d.exponent < 0) {
    out.push_back('0');
    out.append(separator);
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    for (int i = 0; i <= last; ++i) AppendDigit(out, d.digit[i]);
  } else {
    for (int i = 0; i <= d.exponent; ++i) AppendDigit(out, d.digit[i]);
    if (last > d.exponent) {
      out.append(separator);
      for (int i = d.exponent + 1; i <= last; ++i) AppendDigit(out, d.digit[i]);
    }
  }
  return out;
}

int ClampPrecision(int precision) {
  return std::clamp(precision, 1, kDigits);
}

}  // namespace

std::string FormatFixed(Extended value, int precision, int decimals, std::string_view separator) {
  using std::isfinite;
  if (!isfinite(value)) return {};
  precision = ClampPrecision(precision);
  decimals = std::max(decimals, 0);
  const Decimal exact = EighteenDigits(value);
  Decimal d = exact;
  // Whichever of the two roundings keeps fewer digits is the coarser one.
  if (!d.zero) {
    const long long places = std::min<long long>(precision, 1LL + d.exponent + decimals);
    RoundTo(d, static_cast<int>(std::max<long long>(places, -1)));
  }
  if (!d.zero && d.exponent >= precision) return General(exact, precision, separator);

  std::string out;
  out.reserve(static_cast<std::size_t>(precision + decimals) + separator.size() + 2);
  AppendSign(out, d);
  if (d.zero || d.exponent < 0) {
    out.push_back('0');
  } else {
    for (int power = d.exponent; power >= 0; --power) AppendDigit(out, d.At(power));
  }
  if (decimals > 0) {
    out.append(separator);
    for (int place = 1; place <= decimals; ++place) AppendDigit(out, d.At(-place));
  }
  return out;
}

std::string FormatGeneral(Extended value, int precision, std::string_view separator) {
  using std::isfinite;
  if (!isfinite(value)) return {};
  return General(EighteenDigits(value), ClampPrecision(precision), separator);
}

std::string IntegerText(std::int64_t value) {
  std::array<char, 24> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

}  // namespace calvora
