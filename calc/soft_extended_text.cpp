// Decimal output of SoftExtended: the exact value held as a fraction of big integers, divided
// to the wanted number of digits and rounded once, ties to even.
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "big_natural.h"
#include "soft_extended.h"

namespace calvora {

namespace {

std::uint64_t Pow10(int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

struct Decimal {
  std::uint64_t digits;  // exactly `count` digits
  int exponent10;        // of the first digit
};

// x = numerator / denominator as big integers; x finite and nonzero.
void ExactFraction(SoftExtended x, BigNatural& numerator, BigNatural& denominator) {
  const bool subnormal = x.BiasedExponent() == 0;
  const int exponentOfLastBit = (subnormal ? 1 : x.BiasedExponent()) - SoftExtended::kBias - 63;
  numerator = BigNatural(x.Significand());
  denominator = BigNatural(1);
  if (exponentOfLastBit >= 0) {
    numerator.ShiftLeft(exponentOfLastBit);
  } else {
    denominator.ShiftLeft(-exponentOfLastBit);
  }
}

// |x| rounded to `count` significant digits (1 to 19), ties to even.
Decimal ToDecimal(SoftExtended x, int count) {
  BigNatural numerator, denominator;
  ExactFraction(x, numerator, denominator);
  // |x| < 2^top, so floor(log10 |x|) is this estimate or one less.
  const int top = numerator.BitLength() - denominator.BitLength() + 1;
  int exponent10 = static_cast<int>(std::floor(top * 0.30102999566398120));
  for (;;) {
    BigNatural n = numerator, d = denominator;
    const int scale = count - 1 - exponent10;
    if (scale >= 0) {
      n.MultiplyPow10(scale);
    } else {
      d.MultiplyPow10(-scale);
    }
    auto digits = static_cast<std::uint64_t>(DivideSmallQuotient(n, d, 64));
    if (digits < Pow10(count - 1)) {
      --exponent10;
      continue;
    }
    n.ShiftLeft(1);
    const int half = Compare(n, d);
    if (half > 0 || (half == 0 && (digits & 1) != 0)) ++digits;
    if (digits == Pow10(count)) {
      digits /= 10;
      ++exponent10;
    }
    return {digits, exponent10};
  }
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, SoftExtended value, std::chars_format format,
                              int precision) {
  if (format != std::chars_format::scientific || precision < 0 || precision > 18) {
    return {last, std::errc::invalid_argument};
  }
  std::string text = value.Negative() ? "-" : "";
  if (isnan(value)) {
    text += "nan";
  } else if (!isfinite(value)) {
    text += "inf";
  } else {
    const bool zero = value.BiasedExponent() == 0 && value.Significand() == 0;
    const Decimal decimal = zero ? Decimal{0, 0} : ToDecimal(value, precision + 1);
    std::string digits = std::to_string(decimal.digits);
    digits.insert(0, static_cast<std::size_t>(precision + 1) - digits.size(), '0');
    text += digits[0];
    if (precision > 0) text += '.' + digits.substr(1);
    text += decimal.exponent10 < 0 ? "e-" : "e+";
    const std::string exponent = std::to_string(std::abs(decimal.exponent10));
    if (exponent.size() < 2) text += '0';
    text += exponent;
  }
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

std::ostream& operator<<(std::ostream& out, SoftExtended x) {
  char text[32];
  return out << std::string_view(
             text, to_chars(text, text + sizeof text, x, std::chars_format::scientific, 17).ptr);
}

}  // namespace calvora
