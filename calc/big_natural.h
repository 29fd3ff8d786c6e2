// BigNatural: an unbounded non-negative integer with the few operations exact decimal
// conversion of SoftExtended needs; constexpr, so that decimal constants convert at compile time.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "wide_uint.h"

namespace calvora {

// Holds a non-negative integer of any size as 32-bit limbs and changes it in place, in constant
// expressions too. A value starts from 64 bits, is scaled by powers of ten, five or two, and is
// then divided by another or read through its low 128 bits. The scaling operations return *this
// and can be chained, while ShiftRightSticky reports lost bits instead. Each operation leaves the
// top limb nonzero, and comparison, bit length and division rely on that.
class BigNatural {
 public:
  constexpr explicit BigNatural(std::uint64_t value = 0);

  constexpr bool IsZero() const { return limbs_.empty(); }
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
  constexpr void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// floor(numerator / denominator), which must be below 2^128, with the remainder left in
// numerator; denominator nonzero.
constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator);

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
  // The top limb is nonzero, so only its own leading zeros are taken off: 2^32 is {0, 1}, which
  // gives 64 - 31 = 33.
  return static_cast<int>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

constexpr BigNatural& BigNatural::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  // Matters for a zero factor, which turns every limb to zero; the result must be the empty
  // vector.
  Trim();
  return *this;
}

// Stops as soon as the carry dies out. Zero has no limbs, so a nonzero addend becomes its first
// one, and adding 0 pushes nothing.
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

// Works in steps of 10^9, the largest power of ten that fits a limb: exponent 20 multiplies by
// 10^9 twice, then by 100. An exponent of zero or less changes nothing.
constexpr BigNatural& BigNatural::MultiplyPow10(int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(1000000000);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  return MultiplySmall(rest);
}

constexpr BigNatural& BigNatural::MultiplyPow5(int exponent) {
  constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of five in 32 bits
  for (; exponent >= 13; exponent -= 13) MultiplySmall(kFiveTo13);
  // At most twelve factors are left, so rest does not exceed 5^12 = 244140625.
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  return MultiplySmall(rest);
}

constexpr BigNatural& BigNatural::ShiftLeft(int bits) {
  // Zero must stay empty; the insert below would give it zero limbs.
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

// Drops whole limbs first, then the remaining bits, noting set bits in both steps. 5 shifted by 1
// becomes 2 and returns true; a shift past the top bit leaves zero. `bits` must not be negative.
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
      // Limb i + 1 still has its old value here, because the loop runs upwards.
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - bitShift) : 0;
      limbs_[i] = (limbs_[i] >> bitShift) | high;
    }
  }
  Trim();
  return sticky;
}

// Reads at most the four lowest limbs; bits from 2^128 up are ignored.
constexpr U128 BigNatural::Low128() const {
  U128 result = 0;
  for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;) {
    result = (result << 32) | limbs_[i];
  }
  return result;
}

constexpr int Compare(const BigNatural& a, const BigNatural& b) {
  // Without leading zero limbs, the longer number is the larger one.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

constexpr U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator) {
  // Knuth's algorithm D on 32-bit digits: normalise so that the divisor's top digit has its
  // high bit set, then estimate each quotient digit from the top digits and correct it.
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  if (Compare(numerator, denominator) < 0) return 0;
  const std::vector<std::uint32_t>& v0 = denominator.limbs_;
  const std::size_t n = v0.size();
  // Scaling both operands by 2^shift keeps the quotient. For 2^32 / 3 the shift is 30: 2^62 /
  // 0xC0000000 gives 1431655765 and leaves 2^30, which shifts back to the remainder 1.
  const int shift = std::countl_zero(v0.back());
  BigNatural v = denominator, u = numerator;
  v.ShiftLeft(shift);
  u.ShiftLeft(shift);
  std::vector<std::uint32_t>& vn = v.limbs_;
  std::vector<std::uint32_t>& un = u.limbs_;
  const std::size_t m = numerator.limbs_.size();
  // The first round reads un[m], so this limb must exist even when the shift carried nothing into
  // it.
  un.resize(m + 1, 0);
  U128 quotient = 0;
  for (std::size_t j = m - n + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    // An estimate from the top divisor digit alone can be too large but not too small. Testing the
    // second digit as well leaves it at most one too high. Once rhat reaches 2^32 the test can no
    // longer hold, and rhat << 32 would overflow, hence the break.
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
    // A negative top limb means qhat was still one too high. The carry out of the add-back cancels
    // the borrow that wrapped un[j + n].
    if (t < 0) {
      --qhat;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum = std::uint64_t{un[i + j]} + vn[i] + (sum >> 32);
        un[i + j] = static_cast<std::uint32_t>(sum);
      }
      un[j + n] = static_cast<std::uint32_t>(un[j + n] + (sum >> 32));
    }
    // Each round appends 32 bits, so digits above the fourth must be zero, as a quotient below
    // 2^128 ensures.
    quotient = (quotient << 32) | qhat;
  }
  u.Trim();
  // The remainder carries the factor 2^shift; its low bits are zero, so the sticky result can be
  // ignored.
  u.ShiftRightSticky(shift);
  numerator = std::move(u);
  return quotient;
}

}  // namespace calvora
