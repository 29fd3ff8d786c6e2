// Decimal and literal input of SoftExtended, constexpr: the exact rational value held in big
// integers and rounded once, ties to even.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "calc/extended/big_natural.h"
#include "calc/extended/soft_extended.h"
#include "calc/extended/soft_extended_rounding.h"
#include "text/digit_value.h"

namespace calvora {

namespace soft_extended {

// numerator / denominator, both nonzero, rounded once.
constexpr SoftExtended NearestToFraction(BigNatural numerator, BigNatural denominator) {
  // Scale the quotient into [2^126, 2^128): far more bits than the significand keeps.
  const int scale = 127 - (numerator.BitLength() - denominator.BitLength());
  U128 quotient = 0;
  if (scale < 0 && Compare(denominator, BigNatural(1)) == 0) {
    // An integer: its top bits are the quotient, found by shifting rather than dividing,
    // which keeps large constants within the compiler's evaluation limits.
    const bool sticky = numerator.ShiftRightSticky(-scale);
    quotient = numerator.Low128() | (sticky ? 1 : 0);
  } else {
    if (scale >= 0) {
      numerator.ShiftLeft(scale);
    } else {
      denominator.ShiftLeft(-scale);
    }
    quotient = DivideSmallQuotient(numerator, denominator);
    if (!numerator.IsZero()) quotient |= 1;  // sticky
  }
  const int shift = CountLeadingZeros(quotient);
  return RoundPack(false, 127 - shift - scale, quotient << shift);
}

// A number of `digits` digits (the first nonzero) times 10^exponent10 lies in
// [10^(exponent10 + digits - 1), 10^(exponent10 + digits)): beyond these bounds it is infinity
// or below half the smallest subnormal, so the big integers never grow without bound.
constexpr int kLargestPow10 = 4933;
constexpr int kSmallestPow10 = -4952;
// Literal mantissas are kept to this many significant digits, so that the big integers of
// either conversion stay within BigNatural's capacity.
constexpr int kMaxLiteralDigits = 500;

constexpr SoftExtended NearestToDecimal(BigNatural numerator, int digits, int exponent10) {
  if (numerator.IsZero() || exponent10 + digits < kSmallestPow10) return Zero(false);
  if (exponent10 + digits > kLargestPow10 + 1) return Infinity(false);
  BigNatural denominator(1);
  if (exponent10 >= 0) {
    numerator.MultiplyPow10(exponent10);
  } else {
    denominator.MultiplyPow10(-exponent10);
  }
  return NearestToFraction(numerator, denominator);
}

// The same bounds in powers of two: 2^16384 overflows, half of 2^-16445 rounds to zero.
constexpr SoftExtended NearestToBinary(BigNatural numerator, int exponent2) {
  const int top = numerator.BitLength() + exponent2;  // the value lies below 2^top
  if (numerator.IsZero() || top < -16446) return Zero(false);
  if (top > 16385) return Infinity(false);
  BigNatural denominator(1);
  if (exponent2 >= 0) {
    numerator.ShiftLeft(exponent2);
  } else {
    denominator.ShiftLeft(-exponent2);
  }
  return NearestToFraction(numerator, denominator);
}

}  // namespace soft_extended

constexpr SoftExtended SoftExtended::FromDecimal(std::uint64_t mantissa, int exponent10) {
  int digits = 0;
  for (std::uint64_t rest = mantissa; rest != 0; rest /= 10) ++digits;
  return soft_extended::NearestToDecimal(BigNatural(mantissa), digits, exponent10);
}

constexpr SoftExtended SoftExtended::FromLiteralText(std::string_view text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  const int base = hex ? 16 : 10;
  BigNatural mantissa;
  int digits = 0, fractionDigits = 0;
  bool point = false, any = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (text[i] == '.' && !point) {
      point = true;
    } else if (digit >= 0) {
      any = true;
      if (digits > 0 || digit != 0) {
        if (++digits > soft_extended::kMaxLiteralDigits)
          throw std::invalid_argument("too many digits");
        mantissa.MultiplySmall(static_cast<std::uint32_t>(base))
            .AddSmall(static_cast<std::uint32_t>(digit));
      }
      if (point) ++fractionDigits;
    } else {
      break;
    }
  }
  if (!any) throw std::invalid_argument("not a number literal");
  int exponent = 0;
  const char marker = hex ? 'p' : 'e';
  if (i < text.size()) {
    if (text[i] != marker && text[i] != marker - 'a' + 'A') {
      throw std::invalid_argument("not a number literal");
    }
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) throw std::invalid_argument("not a number literal");
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("not a number literal");
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  } else if (hex && point) {
    throw std::invalid_argument("a hexadecimal fraction needs its binary exponent");
  } else if (!hex && !point && text.size() > 1 && text[0] == '0') {
    throw std::invalid_argument("octal and binary integers are not supported");
  }
  if (hex) return soft_extended::NearestToBinary(mantissa, exponent - 4 * fractionDigits);
  return soft_extended::NearestToDecimal(mantissa, digits, exponent - fractionDigits);
}

}  // namespace calvora
