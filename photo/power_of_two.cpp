// 2^x as 2^k × e^(r ln 2), k the nearest integer to x, the exponential by its series.
#include "photo/power_of_two.h"

#include <cstdint>

#include "calc/extended/checked_arith.h"

namespace calvora {

namespace {

constexpr Extended kLn2 = 0.693147180559945309417232121458176568_ext;
constexpr std::int64_t kLargestExponent = 64;
// |r ln 2| <= 0.35: the 25th term is below 2^-64 of the sum.
constexpr int kTerms = 25;

}  // namespace

Extended PowerOfTwo(Extended x) {
  if (!(x <= 64.0_ext && x >= -64.0_ext)) throw CalcFault{};
  const std::int64_t k = Round(x);
  const Extended y = Mul(Sub(x, static_cast<Extended>(k)), kLn2);
  Extended sum = 1.0_ext, term = 1.0_ext;
  for (int n = 1; n <= kTerms; ++n) {
    term = Div(Mul(term, y), static_cast<Extended>(n));
    sum = Add(sum, term);
  }
  const Extended factor = k < 0 ? 0.5_ext : 2.0_ext;
  for (std::int64_t n = 0; n < (k < 0 ? -k : k) && n < kLargestExponent; ++n) {
    sum = Mul(sum, factor);
  }
  return sum;
}

}  // namespace calvora
