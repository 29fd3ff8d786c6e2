// SoftExtended: the 80-bit extended binary format computed in software, bit for bit as the x87
// unit computes it in round-to-nearest-even, for platforms whose long double is another format.
#pragma once

#include <bit>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string_view>

namespace calvora {

template <typename T>
concept NonBoolIntegral = std::integral<T> && !std::same_as<T, bool>;

// 1 sign bit, a 15-bit exponent biased by 16383 and a 64-bit significand whose top bit is the
// explicit integer bit; subnormals, signed zeros, infinities and NaN as the format defines them.
// Every operation rounds to nearest, ties to even, subnormal results included.
class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftExtended() = default;  // +0

  // Every 64-bit integer fits the significand, so the conversion is exact; implicit, as for a
  // built-in floating type.
  template <NonBoolIntegral T>
  constexpr SoftExtended(T value) {  // NOLINT(google-explicit-constructor)
    negative_ = value < 0;
    const std::uint64_t magnitude = negative_ ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return;
    const int shift = std::countl_zero(magnitude);
    exponent_ = static_cast<std::uint16_t>(kBias + 63 - shift);
    significand_ = magnitude << shift;
  }

  // The value of an exact bit pattern. Encodings the x87 unit rejects (an exponent other than 0
  // with the integer bit clear) give NaN; a pseudo-subnormal is stored with exponent 1, its value.
  static constexpr SoftExtended FromBits(bool negative, std::uint16_t biasedExponent,
                                         std::uint64_t significand) {
    SoftExtended x;
    x.negative_ = negative;
    x.exponent_ = biasedExponent & kMaxExponent;
    x.significand_ = significand;
    if (x.exponent_ == 0 && (significand & kIntegerBit) != 0) x.exponent_ = 1;
    if (x.exponent_ != 0 && (significand & kIntegerBit) == 0) {
      x.exponent_ = kMaxExponent;
      x.significand_ = kIntegerBit | (kIntegerBit >> 1);
    }
    return x;
  }

  // The value nearest to mantissa x 10^exponent10, ties to even (infinity beyond the range).
  static constexpr SoftExtended FromDecimal(std::uint64_t mantissa, int exponent10);
  // The value the C++ floating literal `text` (without suffix) denotes: decimal digits with at
  // most one '.' and an optional exponent ("4.5", "1e-4000", "92233720368547758080"), or
  // hexadecimal ones with a binary exponent ("0xb341ae04c29b46cep+7"), or a decimal or
  // hexadecimal integer. Meant for constants: another form (octal, binary, digit separators)
  // or more than 500 significant digits throws std::invalid_argument, which stops a
  // compile-time evaluation.
  static constexpr SoftExtended FromLiteralText(std::string_view text);

  constexpr bool Negative() const { return negative_; }
  constexpr std::uint16_t BiasedExponent() const { return exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
  constexpr SoftExtended operator-() const {
    SoftExtended x = *this;
    x.negative_ = !negative_;
    return x;
  }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // NaN is unordered with everything, itself included; +0 and -0 are equal.
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

  // Truncates toward zero; NaN and values outside the int64 range give INT64_MIN, as the x87
  // unit's integer indefinite.
  constexpr explicit operator std::int64_t() const;

 private:
  bool negative_ = false;
  std::uint16_t exponent_ = 0;
  std::uint64_t significand_ = 0;
};

// Named as the standard functions, so code written for a built-in type finds them by ADL.
constexpr SoftExtended sqrt(SoftExtended x);       // correctly rounded; sqrt(-0) is -0
constexpr SoftExtended nearbyint(SoftExtended x);  // nearest integer, ties to even, sign kept
constexpr bool isfinite(SoftExtended x) {
  return x.BiasedExponent() != SoftExtended::kMaxExponent;
}
constexpr bool signbit(SoftExtended x) {
  return x.Negative();
}
constexpr bool isnan(SoftExtended x) {
  return x.BiasedExponent() == SoftExtended::kMaxExponent &&
         x.Significand() != SoftExtended::kIntegerBit;
}

// The text std::to_chars(first, last, long double, std::chars_format::scientific, precision)
// writes on x86 for the same value: the exact binary value rounded to precision + 1 significant
// digits, ties to even, e.g. "1.25000000000000000e+00", "-3.64519953188247460e-4951", "inf".
// Only the scientific format with a precision from 0 to 18 is supported; anything else gives
// std::errc::invalid_argument.
std::to_chars_result to_chars(char* first, char* last, SoftExtended value, std::chars_format format,
                              int precision);

// The same rounding without the text: |value| to `count` significant digits (1 to 19) as one
// integer, and the decimal exponent of the first; value finite and nonzero.
struct SoftDecimal {
  std::uint64_t digits;  // exactly `count` digits
  int exponent10;
};
SoftDecimal ScientificDigits(SoftExtended value, int count);

std::ostream& operator<<(std::ostream& out, SoftExtended x);  // as to_chars with 17 decimals

}  // namespace calvora

// The format's limits, as std::numeric_limits<long double> gives them on x86.
template <>
class std::numeric_limits<calvora::SoftExtended> {
  using T = calvora::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;

  static constexpr T min() noexcept { return T::FromBits(false, 1, T::kIntegerBit); }
  static constexpr T max() noexcept { return T::FromBits(false, T::kMaxExponent - 1, ~0ull); }
  static constexpr T lowest() noexcept { return -max(); }
  static constexpr T epsilon() noexcept {
    return T::FromBits(false, T::kBias - 63, T::kIntegerBit);
  }
  static constexpr T round_error() noexcept {
    return T::FromBits(false, T::kBias - 1, T::kIntegerBit);
  }
  static constexpr T infinity() noexcept {
    return T::FromBits(false, T::kMaxExponent, T::kIntegerBit);
  }
  static constexpr T quiet_NaN() noexcept {
    return T::FromBits(false, T::kMaxExponent, T::kIntegerBit | T::kIntegerBit >> 1);
  }
  static constexpr T signaling_NaN() noexcept {
    return T::FromBits(false, T::kMaxExponent, T::kIntegerBit | T::kIntegerBit >> 2);
  }
  static constexpr T denorm_min() noexcept { return T::FromBits(false, 0, 1); }
};

// The definitions, constexpr, after the class they need complete.
#include "calc/extended/soft_extended_arith.h"    // IWYU pragma: export
#include "calc/extended/soft_extended_decimal.h"  // IWYU pragma: export
