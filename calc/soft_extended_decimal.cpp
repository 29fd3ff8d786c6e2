// Exact conversions between SoftExtended and decimal: both work on the exact rational value
// with big integers and round once, ties to even.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "big_natural.h"
#include "soft_extended.h"
#include "soft_extended_rounding.h"

namespace calvora {

namespace {

// Beyond these powers every mantissa gives infinity, or a value below half the smallest
// subnormal, so the big integers never grow without bound.
constexpr int kLargestPow10 = 4933;
constexpr int kSmallestPow10 = -4971;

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

SoftExtended SoftExtended::FromDecimal(std::uint64_t mantissa, int exponent10) {
  if (mantissa == 0 || exponent10 < kSmallestPow10) return SoftExtended{};
  if (exponent10 > kLargestPow10) return FromBits(false, kMaxExponent, kIntegerBit);
  BigNatural numerator(mantissa), denominator(1);
  if (exponent10 >= 0) {
    numerator.MultiplyPow10(exponent10);
  } else {
    denominator.MultiplyPow10(-exponent10);
  }
  // Scale the quotient into [2^126, 2^128): far more bits than the significand keeps.
  const int scale = 127 - (numerator.BitLength() - denominator.BitLength());
  if (scale >= 0) {
    numerator.ShiftLeft(scale);
  } else {
    denominator.ShiftLeft(-scale);
  }
  U128 quotient = DivideSmallQuotient(numerator, denominator, 128);
  if (!numerator.IsZero()) quotient |= 1;  // sticky
  const int shift = soft_extended::CountLeadingZeros(quotient);
  return soft_extended::RoundPack(false, 127 - shift - scale, quotient << shift);
}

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

}  // namespace calvora
