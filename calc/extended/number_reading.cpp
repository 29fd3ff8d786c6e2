// Reading a typed number: the grammar, the digit integer built in Extended and the scaling by
// a power of ten as up to three rounded factors.
#include "calc/extended/number_reading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calc/extended/number_powers.h"

namespace calvora {

namespace {

constexpr int kExponentStop = 500;
// Below 10^19 every step of the digit integer is exact in a 64-bit integer as in Extended, so
// the first 19 digits are gathered in the faster integer.
constexpr int kExactDigits = 19;

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool Take(std::string_view s) {
    if (s.empty() || text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  // The next digit's value, consumed, or -1.
  int TakeDigit() {
    if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9') return -1;
    return text_[pos_++] - '0';
  }
  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The integer of all mantissa digits, each step times ten plus the digit rounded in Extended.
class DigitInteger {
 public:
  void Append(int digit) {
    if (count_ < kExactDigits) {
      exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
    } else {
      if (count_ == kExactDigits) wide_ = static_cast<Extended>(exact_);
      wide_ = wide_ * 10 + digit;
    }
    ++count_;
  }
  Extended Value() const { return count_ <= kExactDigits ? static_cast<Extended>(exact_) : wide_; }

 private:
  std::uint64_t exact_ = 0;
  Extended wide_ = 0;
  long count_ = 0;
};

// value * 10^k (k > 0) or value / 10^-k (k < 0), the power split as the three table factors.
Extended Scale(Extended value, long long k) {
  namespace p = number_powers;
  const bool multiply = k > 0;
  long long q = multiply ? k : -k;
  const auto apply = [&](Extended factor) {
    if (factor != 1) value = multiply ? value * factor : value / factor;
  };
  apply(p::kUnits[q % 32]);
  apply(p::kThirtyTwos[(q / 32) % 16]);
  // Only a division can need more than 10^4608 (the exponent stops below 5000, the fraction
  // digits do not): the block factor, which Extended cannot hold, is applied as factors of
  // 10^4608 and then the rest, so the result stays finite and close to the exact quotient.
  long long blocks = q / 512;
  constexpr long long kLastBlock = static_cast<long long>(p::kFiveTwelves.size()) - 1;
  for (; blocks > kLastBlock; blocks -= kLastBlock) apply(p::kFiveTwelves[kLastBlock]);
  apply(p::kFiveTwelves[static_cast<std::size_t>(blocks)]);
  return value;
}

}  // namespace

std::optional<Extended> ReadNumber(std::string_view text, std::string_view separator) {
  using std::isfinite;  // unqualified calls find the software format's own function too
  Cursor in(text);
  in.SkipBlanks();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  DigitInteger digits;
  bool mantissa_seen = false;
  for (int d; (d = in.TakeDigit()) >= 0;) {
    digits.Append(d);
    mantissa_seen = true;
  }
  long long fraction_digits = 0;
  if (in.Take(separator)) {
    mantissa_seen = true;
    for (int d; (d = in.TakeDigit()) >= 0;) {
      digits.Append(d);
      ++fraction_digits;
    }
  }
  if (!mantissa_seen) return std::nullopt;

  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const bool exponent_negative = in.Take('-');
    if (!exponent_negative) in.Take('+');
    for (int d; exponent < kExponentStop && (d = in.TakeDigit()) >= 0;)
      exponent = exponent * 10 + d;
    if (exponent_negative) exponent = -exponent;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) return std::nullopt;

  Extended value = digits.Value();
  // A digit integer beyond the Extended range is an overflow of its own building step.
  if (!isfinite(value)) return std::nullopt;
  const long long k = exponent - fraction_digits;
  if (k != 0) value = Scale(value, k);
  if (!isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace calvora
