// The number type of every length, ratio and intermediate result: the 80-bit extended format.
#pragma once

#include <limits>

namespace calvora {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the 80-bit format: 64-bit significand, 15-bit exponent");

}  // namespace calvora
