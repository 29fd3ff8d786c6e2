// WCAG 2 relative luminance and contrast ratio, and the mixing towards black or white.
#include "colour/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calvora {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `from` moved a fraction `t` of the way to `to`, channel by channel.
Rgb Mix(Rgb from, Rgb to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// The least mix of `text` towards `pole`, in steps of 1/64, that reaches `minimum`, if the pole
// itself does. Each step moves every channel towards the pole, so the mix's luminance moves one
// way only and, once past the band of luminances too close to the background's, stays out of
// it: the steps that reach the contrast are all those from the first one on, which a halving
// search finds.
Rgb MixUntilReadable(Rgb background, Rgb text, Rgb pole, double minimum) {
  if (ContrastRatio(background, pole) < minimum) return pole;
  constexpr int kSteps = 64;
  const auto mixed = [&](int step) { return Mix(text, pole, static_cast<double>(step) / kSteps); };
  int low = 0;        // a step known to fall short (the text itself)
  int high = kSteps;  // a step known to reach it (the pole)
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    if (ContrastRatio(background, mixed(middle)) >= minimum) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return high < kSteps ? mixed(high) : pole;
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb background, Rgb text, double minimum) {
  if (ContrastRatio(background, text) >= minimum) return text;
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  const Rgb towardsBlack = MixUntilReadable(background, text, black, minimum);
  const Rgb towardsWhite = MixUntilReadable(background, text, white, minimum);
  const bool blackReaches = ContrastRatio(background, towardsBlack) >= minimum;
  const bool whiteReaches = ContrastRatio(background, towardsWhite) >= minimum;
  if (blackReaches != whiteReaches) return blackReaches ? towardsBlack : towardsWhite;
  if (!blackReaches) {
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
  }
  // Both reach it: the smaller change keeps the colour closest to the theme's.
  const auto distance = [text](Rgb c) {
    return std::abs(c.red - text.red) + std::abs(c.green - text.green) +
           std::abs(c.blue - text.blue);
  };
  return distance(towardsBlack) <= distance(towardsWhite) ? towardsBlack : towardsWhite;
}

}  // namespace calvora
