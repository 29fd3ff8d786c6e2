// The arithmetic of SoftExtended, constexpr so that constants and tables can be computed at
// compile time: operands are unpacked to an integer significand and an exponent, combined
// exactly (or with a sticky bit standing for the bits beyond 128), and rounded once by RoundPack.
#pragma once

#include <utility>

#include "calc/extended/soft_extended.h"
#include "calc/extended/soft_extended_rounding.h"

namespace calvora {

namespace soft_extended {

// Magnitudes compare as (exponent field, significand) pairs in canonical encodings.
constexpr bool MagnitudeLess(SoftExtended a, SoftExtended b) {
  if (a.BiasedExponent() != b.BiasedExponent()) return a.BiasedExponent() < b.BiasedExponent();
  return a.Significand() < b.Significand();
}

// The integer square root r of n with n - r*r; n must lie in [2^126, 2^128).
constexpr std::uint64_t IntegerSqrt(U128 n, U128& remainder) {
  U128 rem = 0;
  std::uint64_t root = 0;
  for (int i = 63; i >= 0; --i) {
    rem = (rem << 2) | ((n >> (2 * i)) & 3);
    const U128 trial = (U128{root} << 2) | 1;
    root <<= 1;
    if (rem >= trial) {
      rem -= trial;
      root |= 1;
    }
  }
  remainder = rem;
  return root;
}

constexpr SoftExtended Add(SoftExtended a, SoftExtended b) {
  if (isnan(a) || isnan(b)) return kNaN;
  if (IsInf(a) || IsInf(b)) {
    if (IsInf(a) && IsInf(b) && a.Negative() != b.Negative()) return kNaN;
    return IsInf(a) ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return Zero(a.Negative() && b.Negative());
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;

  if (MagnitudeLess(a, b)) std::swap(a, b);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  // One bit of headroom above the significands keeps the sum inside 128 bits.
  const U128 ma = U128{ua.sig} << 63;
  const U128 mb = ShiftRightJam(U128{ub.sig} << 63, ua.exp - ub.exp);
  const U128 m = ua.negative == ub.negative ? ma + mb : ma - mb;
  if (m == 0) return Zero(false);  // exact cancellation is +0 when rounding to nearest
  const int shift = soft_extended::CountLeadingZeros(m);
  return RoundPack(ua.negative, ua.exp + 1 - shift, m << shift);
}

constexpr SoftExtended Mul(SoftExtended a, SoftExtended b) {
  const bool negative = a.Negative() != b.Negative();
  if (isnan(a) || isnan(b)) return kNaN;
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return kNaN;
    return Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  const U128 product = U128{ua.sig} * ub.sig;  // in [2^126, 2^128)
  const int shift = soft_extended::CountLeadingZeros(product);
  return RoundPack(negative, ua.exp + ub.exp + 1 - shift, product << shift);
}

constexpr SoftExtended Div(SoftExtended a, SoftExtended b) {
  const bool negative = a.Negative() != b.Negative();
  if (isnan(a) || isnan(b)) return kNaN;
  if (IsInf(a)) return IsInf(b) ? kNaN : Infinity(negative);
  if (IsInf(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? kNaN : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  const U128 numerator = U128{ua.sig} << 64;
  U128 quotient = numerator / ub.sig;
  U128 remainder = numerator % ub.sig;
  // Take one more quotient bit when it has only 64, so that a rounding bit is always there.
  const bool extraBit = ua.sig < ub.sig;
  if (extraBit) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= ub.sig) {
      remainder -= ub.sig;
      quotient |= 1;
    }
  }
  const U128 m = (quotient << 63) | (remainder != 0 ? 1 : 0);  // quotient in [2^64, 2^65)
  return RoundPack(negative, ua.exp - ub.exp - (extraBit ? 1 : 0), m);
}

constexpr std::partial_ordering Compare(SoftExtended a, SoftExtended b) {
  if (isnan(a) || isnan(b)) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  if (a.Negative() != b.Negative()) {
    return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  if (a.BiasedExponent() == b.BiasedExponent() && a.Significand() == b.Significand()) {
    return std::partial_ordering::equivalent;
  }
  const bool magnitudeLess = MagnitudeLess(a, b);
  return magnitudeLess != a.Negative() ? std::partial_ordering::less
                                       : std::partial_ordering::greater;
}

constexpr std::int64_t Truncate(SoftExtended x) {
  constexpr std::int64_t kIndefinite = INT64_MIN;
  if (!isfinite(x)) return kIndefinite;
  if (IsZero(x)) return 0;
  const Unpacked u = Unpack(x);
  if (u.exp < 0) return 0;
  if (u.exp >= 63) return kIndefinite;  // -2^63 itself is the same value
  const std::uint64_t magnitude = u.sig >> (63 - u.exp);
  return u.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

constexpr SoftExtended Sqrt(SoftExtended x) {
  if (isnan(x)) return kNaN;
  if (IsZero(x)) return x;
  if (x.Negative()) return kNaN;
  if (IsInf(x)) return x;
  const Unpacked u = Unpack(x);
  // x = sig * 2^(exp - 63); scale sig by 2^63 or 2^64 so that the power of two left is even.
  const int scale = (u.exp % 2 == 0) ? 63 : 64;
  const int halfExponent = (u.exp - 63 - scale) / 2;
  U128 remainder = 0;
  std::uint64_t root = IntegerSqrt(U128{u.sig} << scale, remainder);
  int exponent = halfExponent + 63 + SoftExtended::kBias;
  // The root is never exactly halfway between two significands, so no tie can occur:
  // round up when n > (root + 1/2)^2, that is n - root^2 > root.
  if (remainder > root) {
    ++root;
    if (root == 0) {
      root = SoftExtended::kIntegerBit;
      ++exponent;
    }
  }
  return SoftExtended::FromBits(false, static_cast<std::uint16_t>(exponent), root);
}

constexpr SoftExtended NearbyInt(SoftExtended x) {
  if (!isfinite(x) || IsZero(x)) return x;
  const Unpacked u = Unpack(x);
  if (u.exp >= 63) return x;
  if (u.exp < -1) return Zero(x.Negative());
  const int fractionBits = 63 - u.exp;  // 1 to 64
  const U128 sig = u.sig;
  const U128 half = U128{1} << (fractionBits - 1);
  const U128 fraction = sig & ((half << 1) - 1);
  std::uint64_t integer = static_cast<std::uint64_t>(sig >> fractionBits);
  if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
  if (integer == 0) return Zero(x.Negative());
  const SoftExtended magnitude{integer};
  return x.Negative() ? -magnitude : magnitude;
}

}  // namespace soft_extended

constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
  return soft_extended::Add(a, b);
}
constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
  return soft_extended::Mul(a, b);
}
constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
  return soft_extended::Div(a, b);
}
constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
  return soft_extended::Compare(a, b);
}
constexpr SoftExtended::operator std::int64_t() const {
  return soft_extended::Truncate(*this);
}
constexpr SoftExtended sqrt(SoftExtended x) {
  return soft_extended::Sqrt(x);
}
constexpr SoftExtended nearbyint(SoftExtended x) {
  return soft_extended::NearbyInt(x);
}

}  // namespace calvora
