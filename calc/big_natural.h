// BigNatural: an unbounded non-negative integer with the few operations exact decimal
// conversion of SoftExtended needs; constexpr, so that decimal constants convert at compile time.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "wide_uint.h"

namespace calvora {

class BigNatural {
 public:
  constexpr explicit BigNatural(std::uint64_t value = 0);

  constexpr bool IsZero() const { return limbs_.empty(); }
  constexpr int BitLength() const;

  constexpr BigNatural& MultiplySmall(std::uint32_t factor);
  constexpr BigNatural& AddSmall(std::uint32_t addend);
  constexpr BigNatural& MultiplyPow10(int exponent);
  constexpr BigNatural& ShiftLeft(int bits);
  constexpr BigNatural& ShiftRight1();
  // Shifts right by `bits`, telling whether any bit shifted out was set.
  constexpr bool ShiftRightSticky(int bits);
  constexpr U128 Low128() const;
  constexpr BigNatural& Subtract(const BigNatural& smaller);

  friend constexpr int Compare(const BigNatural& a, const BigNatural& b);

 private:
  constexpr void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// floor(numerator / denominator), which must be below 2^bits (bits <= 128), and the remainder
// left in numerator. Used with quotients of a few dozen bits only, so bit by bit is enough.
constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator, int bits);

constexpr BigNatural::BigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

constexpr void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

constexpr int BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

constexpr BigNatural& BigNatural::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
  return *this;
}

constexpr BigNatural& BigNatural::AddSmall(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::size_t i = 0; i < limbs_.size() && carry != 0; ++i) {
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  return *this;
}

constexpr BigNatural& BigNatural::MultiplyPow10(int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(1000000000);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  return MultiplySmall(rest);
}

constexpr BigNatural& BigNatural::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return *this;
  const int limbShift = bits / 32;
  const int bitShift = bits % 32;
  if (bitShift != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - bitShift);
      limb = (limb << bitShift) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(limbShift), 0);
  return *this;
}

constexpr BigNatural& BigNatural::ShiftRight1() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high;
  }
  Trim();
  return *this;
}

constexpr bool BigNatural::ShiftRightSticky(int bits) {
  const auto limbShift = static_cast<std::size_t>(bits / 32);
  const int bitShift = bits % 32;
  bool sticky = false;
  for (std::size_t i = 0; i < limbShift && i < limbs_.size(); ++i)
    sticky = sticky || limbs_[i] != 0;
  limbs_.erase(limbs_.begin(),
               limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(limbShift, limbs_.size())));
  if (bitShift != 0 && !limbs_.empty()) {
    sticky = sticky || (limbs_[0] & ((std::uint32_t{1} << bitShift) - 1)) != 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - bitShift) : 0;
      limbs_[i] = (limbs_[i] >> bitShift) | high;
    }
  }
  Trim();
  return sticky;
}

constexpr U128 BigNatural::Low128() const {
  U128 result = 0;
  for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;) {
    result = (result << 32) | limbs_[i];
  }
  return result;
}

constexpr BigNatural& BigNatural::Subtract(const BigNatural& smaller) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
    if (i < smaller.limbs_.size()) difference -= smaller.limbs_[i];
    borrow = difference < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  Trim();
  return *this;
}

constexpr int Compare(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator, int bits) {
  BigNatural shifted = denominator;
  shifted.ShiftLeft(bits - 1);
  U128 quotient = 0;
  for (int i = bits - 1; i >= 0; --i) {
    if (Compare(numerator, shifted) >= 0) {
      numerator.Subtract(shifted);
      quotient |= U128{1} << i;
    }
    shifted.ShiftRight1();
  }
  return quotient;
}

}  // namespace calvora
