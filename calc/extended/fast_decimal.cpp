// |value| = m * 2^e with a 64-bit m; times 10^k = 5^k * 2^k this is (m * 5^k) * 2^(e + k), whose
// integer part and remainder come out of one 128-bit product and a shift.
#include "calc/extended/fast_decimal.h"

#include <cmath>
#include <cstring>

#include "calc/extended/decimal_exponent.h"
#include "calc/extended/wide_uint.h"

namespace calvora {

namespace {

constexpr int kMaxPower = 27;  // 5^27 < 2^63, so m * 5^k < 2^127

constexpr auto kPowersOfFive = [] {
  struct {
    std::uint64_t at[kMaxPower + 1];
  } powers{};
  powers.at[0] = 1;
  for (int k = 1; k <= kMaxPower; ++k) powers.at[k] = powers.at[k - 1] * 5;
  return powers;
}();

constexpr std::uint64_t kLow = 100'000'000'000'000'000;     // 10^17
constexpr std::uint64_t kHigh = 1'000'000'000'000'000'000;  // 10^18

// round(m * 5^k * 2^shift), ties to even; nothing when 128 bits cannot hold it.
std::optional<U128> Scaled(std::uint64_t m, int k, int shift) {
  const U128 product = static_cast<U128>(m) * kPowersOfFive.at[k];
  if (shift >= 0) {
    if (shift > 0 && (shift >= 128 || (product >> (128 - shift)) != 0)) return std::nullopt;
    return product << shift;
  }
  const int right = -shift;
  if (right >= 128) return std::nullopt;
  U128 n = product >> right;
  const U128 rest = product & ((static_cast<U128>(1) << right) - 1);
  const U128 half = static_cast<U128>(1) << (right - 1);
  if (rest > half || (rest == half && (n & 1) != 0)) ++n;
  return n;
}

}  // namespace

std::optional<DecimalDigits> FastEighteenDigits(long double value) {
  static_assert(sizeof(long double) >= 10, "the x87 extended layout");
  if (!std::isfinite(value) || value == 0) return std::nullopt;
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t m;
  std::memcpy(&m, bytes, sizeof m);
  const int biased = ((bytes[9] & 0x7F) << 8) | bytes[8];
  if (biased == 0) return std::nullopt;  // subnormal: far outside the range served here
  const int e = biased - 16383 - 63;     // |value| = m * 2^e, m's top bit set
  // log10(2) * (e + 63) is within one of the decimal exponent; the loop corrects the guess.
  int exponent = FloorLog10OfPow2(e + 63);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 17 - exponent;
    if (k < 0 || k > kMaxPower) return std::nullopt;
    const std::optional<U128> n = Scaled(m, k, e + k);
    if (!n) return std::nullopt;
    if (*n > kHigh) {
      ++exponent;  // more than 18 digits at this scale
    } else if (*n < kLow) {
      --exponent;
    } else if (*n == kHigh) {
      return DecimalDigits{kLow, exponent + 1};  // rounded up to a power of ten
    } else {
      return DecimalDigits{static_cast<std::uint64_t>(*n), exponent};
    }
  }
  return std::nullopt;
}

}  // namespace calvora
