// Decimal output of SoftExtended: the exact value held as a fraction of big integers, divided
// to the wanted number of digits and rounded once, ties to even.
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "calc/extended/big_natural.h"
#include "calc/extended/decimal_exponent.h"
#include "calc/extended/soft_extended.h"
#include "calc/extended/wide_uint.h"

namespace calvora {

namespace {

std::uint64_t Pow10(int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// floor(|x| * 10^scale), and how the rest compares with one half (-1, 0 or 1), exactly.
struct Scaled {
  std::uint64_t whole;  // below 2^64 for the scales ScientificDigits asks for
  int half;
};

// The same from one 128-bit product, for the magnitudes results usually have (from about 1e-10
// on): sig * 5^scale holds in 128 bits up to 5^27. Nothing where the big integers are needed.
constexpr int kMostFastPower = 27;  // 5^27 < 2^63

std::optional<Scaled> ScaleByPow10Fast(std::uint64_t sig, int e, int scale) {
  if (scale < 0 || scale > kMostFastPower) return std::nullopt;
  U128 power = 1;
  for (int k = 0; k < scale; ++k) power *= 5;
  const U128 product = sig * power;
  const int twos = e + scale;
  if (twos >= 0) {
    if (twos >= 64 || (product >> (64 - twos)) != 0) return std::nullopt;
    return Scaled{static_cast<std::uint64_t>(product << twos), -1};
  }
  const int right = -twos;
  if (right >= 128) return std::nullopt;
  const U128 rest = product & ((static_cast<U128>(1) << right) - 1);
  const U128 half = static_cast<U128>(1) << (right - 1);
  return Scaled{static_cast<std::uint64_t>(product >> right), rest < half   ? -1
                                                              : rest > half ? 1
                                                                            : 0};
}

Scaled ScaleByPow10(SoftExtended x, int scale) {
  // |x| * 10^scale = sig * 5^scale * 2^(e + scale): the powers of two are only shifts, and the
  // values below 2^64 (a negative e) need no division at all.
  const int e = (x.BiasedExponent() == 0 ? 1 : x.BiasedExponent()) - SoftExtended::kBias - 63;
  if (const std::optional<Scaled> fast = ScaleByPow10Fast(x.Significand(), e, scale)) return *fast;
  BigNatural numerator(x.Significand()), denominator(1);
  if (scale >= 0) {
    numerator.MultiplyPow5(scale);
  } else {
    denominator.MultiplyPow5(-scale);
  }
  const int twos = e + scale;
  if (twos >= 0) {
    numerator.ShiftLeft(twos);
  } else if (scale >= 0) {
    const bool belowHalfBit = numerator.ShiftRightSticky(-twos - 1);
    const bool halfBit = (numerator.Low128() & 1) != 0;
    numerator.ShiftRightSticky(1);
    return {static_cast<std::uint64_t>(numerator.Low128()), !halfBit ? -1 : belowHalfBit ? 1 : 0};
  } else {
    denominator.ShiftLeft(-twos);
  }
  const auto whole = static_cast<std::uint64_t>(DivideSmallQuotient(numerator, denominator));
  numerator.ShiftLeft(1);
  return {whole, Compare(numerator, denominator)};
}

}  // namespace

SoftDecimal ScientificDigits(SoftExtended x, int count) {
  const int e = (x.BiasedExponent() == 0 ? 1 : x.BiasedExponent()) - SoftExtended::kBias - 63;
  // |x| < 2^top, so floor(log10 |x|) is this estimate or one less.
  const int top = 64 - std::countl_zero(x.Significand()) + e;
  int exponent10 = FloorLog10OfPow2(top);
  for (;;) {
    const Scaled scaled = ScaleByPow10(x, count - 1 - exponent10);
    std::uint64_t digits = scaled.whole;
    if (digits < Pow10(count - 1)) {
      --exponent10;
      continue;
    }
    if (scaled.half > 0 || (scaled.half == 0 && (digits & 1) != 0)) ++digits;
    if (digits == Pow10(count)) {
      digits /= 10;
      ++exponent10;
    }
    return {digits, exponent10};
  }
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
    const SoftDecimal decimal = zero ? SoftDecimal{0, 0} : ScientificDigits(value, precision + 1);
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
  // The (pointer, length) form: libc++ 14 has no string_view from two pointers.
  const char* end = to_chars(text, text + sizeof text, x, std::chars_format::scientific, 17).ptr;
  return out << std::string_view(text, static_cast<std::size_t>(end - text));
}

}  // namespace calvora
