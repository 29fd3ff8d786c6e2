// BigNatural's limb arithmetic, on 32-bit limbs with 64-bit intermediates.
#include "big_natural.h"

#include <bit>

namespace calvora {

// Does the arithmetic on a vector of 32-bit limbs, least significant first, carrying through
// 64-bit intermediates. Multiplying, subtracting and shifting right end in Trim, so zero is the
// empty vector and Compare can rank two values by length first. DivideSmallQuotient builds on the
// rest: it lines the divisor up with the highest quotient bit, then compares, subtracts and halves
// once per bit.
BigNatural::BigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

BigNatural& BigNatural::MultiplySmall(std::uint32_t factor) {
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

BigNatural& BigNatural::MultiplyPow10(int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(1000000000);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  return MultiplySmall(rest);
}

BigNatural& BigNatural::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return *this;
  const int limbShift = bits / 32;
  const int bitShift = bits % 32;
  // Whole-limb shifts must skip this loop, because shifting a 32-bit limb right by 32 is
  // undefined.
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

BigNatural& BigNatural::ShiftRight1() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high;
  }
  Trim();
  return *this;
}

// Needs smaller <= *this, since a borrow left after the top limb is dropped. Limbs {0, 1} minus
// {1} borrow once and give {0xFFFFFFFF} after Trim.
BigNatural& BigNatural::Subtract(const BigNatural& smaller) {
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

int Compare(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

// Binary long division: the quotient must be below 2^bits, with bits at most 128, and numerator
// ends as the remainder. 13 / 3 with bits = 3 tries 12, 6 and 3; only 12 fits, giving 4 and
// leaving 1.
U128 DivideSmallQuotient(BigNatural& numerator, const BigNatural& denominator, int bits) {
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
