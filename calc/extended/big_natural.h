// BigNatural: a non-negative integer of up to 19,200 bits with the few operations exact decimal
// conversion of SoftExtended and the power-of-ten tables need; constexpr, so that constants
// convert at compile time, and held in a fixed array, which every standard library allows there.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "calc/extended/wide_uint.h"

namespace calvora {

class BigNatural {
 public:
  // 32-bit limbs. The largest values the conversions form are a 500-digit literal mantissa
  // over 2^18,446 or 10^5452, shifted by 128 bits (under 18,700 bits); the powers of ten reach
  // 5^4608 (10,700 bits).
  static constexpr std::size_t kCapacity = 600;

  constexpr explicit BigNatural(std::uint64_t value = 0);

  constexpr bool IsZero() const { return size_ == 0; }
  constexpr int BitLength() const;

  constexpr BigNatural& MultiplySmall(std::uint32_t factor);
  constexpr BigNatural& AddSmall(std::uint32_t addend);
  constexpr BigNatural& MultiplyPow10(int exponent);
  constexpr BigNatural& MultiplyPow5(int exponent);
  constexpr BigNatural& ShiftLeft(int bits);
  // Shifts right by `bits`, telling whether any bit shifted out was set.
  constexpr bool ShiftRightSticky(int bits);
  constexpr U128 Low128() const;

  friend constexpr int Compare(const BigNatural& a, const BigNatural& b);
  friend constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator);

 private:
  // Grows to `size` limbs, the new ones zero; past the capacity it throws std::length_error
  // rather than write beyond the array.
  constexpr void Grow(std::size_t size);
  constexpr void Trim();

  // Least significant first, no leading zero limb; those from size_ on are unused.
  std::array<std::uint32_t, kCapacity> limbs_{};
  std::size_t size_ = 0;
};

// floor(numerator / denominator), which must be below 2^128, with the remainder left in
// numerator; denominator nonzero.
constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator);

constexpr BigNatural::BigNatural(std::uint64_t value) {
  for (; value != 0; value >>= 32) limbs_[size_++] = static_cast<std::uint32_t>(value);
}

constexpr void BigNatural::Grow(std::size_t size) {
  if (size > kCapacity) throw std::length_error("BigNatural: value too large");
  for (; size_ < size; ++size_) limbs_[size_] = 0;
}

constexpr void BigNatural::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

constexpr int BigNatural::BitLength() const {
  if (size_ == 0) return 0;
  return static_cast<int>(size_) * 32 - std::countl_zero(limbs_[size_ - 1]);
}

constexpr BigNatural& BigNatural::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    Grow(size_ + 1);
    limbs_[size_ - 1] = static_cast<std::uint32_t>(carry);
  }
  Trim();
  return *this;
}

constexpr BigNatural& BigNatural::AddSmall(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::size_t i = 0; i < size_ && carry != 0; ++i) {
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) {
    Grow(size_ + 1);
    limbs_[size_ - 1] = static_cast<std::uint32_t>(carry);
  }
  return *this;
}

constexpr BigNatural& BigNatural::MultiplyPow10(int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(1000000000);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  return MultiplySmall(rest);
}

constexpr BigNatural& BigNatural::MultiplyPow5(int exponent) {
  constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of five in 32 bits
  for (; exponent >= 13; exponent -= 13) MultiplySmall(kFiveTo13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  return MultiplySmall(rest);
}

constexpr BigNatural& BigNatural::ShiftLeft(int bits) {
  if (size_ == 0 || bits <= 0) return *this;
  const auto limbShift = static_cast<std::size_t>(bits / 32);
  const int bitShift = bits % 32;
  if (bitShift != 0) {
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint32_t next = limbs_[i] >> (32 - bitShift);
      limbs_[i] = (limbs_[i] << bitShift) | carry;
      carry = next;
    }
    if (carry != 0) {
      Grow(size_ + 1);
      limbs_[size_ - 1] = carry;
    }
  }
  if (limbShift > 0) {
    const std::size_t old = size_;
    Grow(size_ + limbShift);
    for (std::size_t i = old; i-- > 0;) limbs_[i + limbShift] = limbs_[i];
    for (std::size_t i = 0; i < limbShift; ++i) limbs_[i] = 0;
  }
  return *this;
}

constexpr bool BigNatural::ShiftRightSticky(int bits) {
  const std::size_t limbShift = std::min(static_cast<std::size_t>(bits / 32), size_);
  const int bitShift = bits % 32;
  bool sticky = false;
  for (std::size_t i = 0; i < limbShift; ++i) sticky = sticky || limbs_[i] != 0;
  for (std::size_t i = limbShift; i < size_; ++i) limbs_[i - limbShift] = limbs_[i];
  size_ -= limbShift;
  if (bitShift != 0 && size_ != 0) {
    sticky = sticky || (limbs_[0] & ((std::uint32_t{1} << bitShift) - 1)) != 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint32_t high = i + 1 < size_ ? limbs_[i + 1] << (32 - bitShift) : 0;
      limbs_[i] = (limbs_[i] >> bitShift) | high;
    }
  }
  Trim();
  return sticky;
}

constexpr U128 BigNatural::Low128() const {
  U128 result = 0;
  for (std::size_t i = std::min<std::size_t>(size_, 4); i-- > 0;) {
    result = (result << 32) | limbs_[i];
  }
  return result;
}

constexpr int Compare(const BigNatural& a, const BigNatural& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (std::size_t i = a.size_; i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator) {
  // Knuth's algorithm D on 32-bit digits: normalise so that the divisor's top digit has its
  // high bit set, then estimate each quotient digit from the top digits and correct it.
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  if (Compare(numerator, denominator) < 0) return 0;
  const std::size_t n = denominator.size_;
  const int shift = std::countl_zero(denominator.limbs_[n - 1]);
  BigNatural v = denominator, u = numerator;
  v.ShiftLeft(shift);
  u.ShiftLeft(shift);
  const std::size_t m = numerator.size_;
  u.Grow(m + 1);
  const auto& vn = v.limbs_;
  auto& un = u.limbs_;
  U128 quotient = 0;
  for (std::size_t j = m - n + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    while (qhat >= kBase || (n >= 2 && qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2]))) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= kBase) break;
    }
    // un[j .. j + n] -= qhat * vn, then add vn back once if that went below zero.
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = qhat * vn[i] + carry;
      carry = product >> 32;
      const std::int64_t t = std::int64_t{un[i + j]} - borrow - static_cast<std::uint32_t>(product);
      un[i + j] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    const std::int64_t t = std::int64_t{un[j + n]} - borrow - static_cast<std::int64_t>(carry);
    un[j + n] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      --qhat;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum = std::uint64_t{un[i + j]} + vn[i] + (sum >> 32);
        un[i + j] = static_cast<std::uint32_t>(sum);
      }
      un[j + n] = static_cast<std::uint32_t>(un[j + n] + (sum >> 32));
    }
    quotient = (quotient << 32) | qhat;
  }
  u.Trim();
  u.ShiftRightSticky(shift);
  numerator = u;
  return quotient;
}

}  // namespace calvora
