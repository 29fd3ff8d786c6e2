// Decimal input of SoftExtended, constexpr: the exact rational value of the decimal number
// held in big integers and rounded once, ties to even.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "big_natural.h"
#include "soft_extended.h"
#include "soft_extended_rounding.h"

namespace calvora {

namespace soft_extended {

// A number of `digits` digits (the first nonzero) times 10^exponent10 lies in
// [10^(exponent10 + digits - 1), 10^(exponent10 + digits)): beyond these bounds it is infinity
// or below half the smallest subnormal, so the big integers never grow without bound.
constexpr int kLargestPow10 = 4933;
constexpr int kSmallestPow10 = -4952;

constexpr SoftExtended NearestToDecimal(BigNatural numerator, int digits, int exponent10) {
  if (numerator.IsZero() || exponent10 + digits < kSmallestPow10) return Zero(false);
  if (exponent10 + digits > kLargestPow10 + 1) return Infinity(false);
  BigNatural denominator(1);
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
  const int shift = CountLeadingZeros(quotient);
  return RoundPack(false, 127 - shift - scale, quotient << shift);
}

}  // namespace soft_extended

constexpr SoftExtended SoftExtended::FromDecimal(std::uint64_t mantissa, int exponent10) {
  int digits = 0;
  for (std::uint64_t rest = mantissa; rest != 0; rest /= 10) ++digits;
  return soft_extended::NearestToDecimal(BigNatural(mantissa), digits, exponent10);
}

constexpr SoftExtended SoftExtended::FromDecimalText(std::string_view text) {
  BigNatural mantissa;
  int digits = 0, exponent10 = 0;
  bool point = false, any = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.' && !point) {
      point = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      any = true;
      if (digits > 0 || text[i] != '0') {
        mantissa.MultiplySmall(10).AddSmall(static_cast<std::uint32_t>(text[i] - '0'));
        ++digits;
      }
      if (point) --exponent10;
    } else {
      throw std::invalid_argument("not a decimal number");
    }
  }
  if (!any) throw std::invalid_argument("not a decimal number");
  if (i < text.size()) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) throw std::invalid_argument("not a decimal number");
    int exponent = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("not a decimal number");
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    exponent10 += negative ? -exponent : exponent;
  }
  return soft_extended::NearestToDecimal(std::move(mantissa), digits, exponent10);
}

}  // namespace calvora
