// The power-of-ten tables that number reading scales by, against the nearest Extended to the
// decimal text (glibc's strtold, which rounds correctly, or the software format's conversion).
#include "calc/extended/number_powers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/calc/extended/nearest_extended.h"

namespace calvora::number_powers {
namespace {

template <std::size_t kSize>
void ExpectNearestPowers(const std::array<Extended, kSize>& table, int step) {
  for (std::size_t i = 0; i < kSize; ++i) {
    const std::string text = "1e" + std::to_string(step * static_cast<int>(i));
    EXPECT_EQ(table[i], NearestExtended(text)) << text;
  }
}

TEST(PowersOfTen, UnitsAreNearest) {
  ExpectNearestPowers(kUnits, 1);
}
TEST(PowersOfTen, ThirtyTwosAreNearest) {
  ExpectNearestPowers(kThirtyTwos, 32);
}
TEST(PowersOfTen, FiveTwelvesAreNearest) {
  ExpectNearestPowers(kFiveTwelves, 512);
}

}  // namespace
}  // namespace calvora::number_powers
