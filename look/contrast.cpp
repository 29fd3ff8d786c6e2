// WCAG 2 relative luminance and contrast ratio, and the mixing towards black or white.
#include "look/contrast.h"

#include <algorithm>
#include <cmath>

namespace calvora {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// `from` moved a fraction `t` of the way to `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

// The least mix of `text` towards `pole`, in steps of 1/64, that reaches `minimum`, if the pole
// itself does. Each step moves every channel towards the pole, so the mix's luminance moves one
// way only and, once past the band of luminances too close to the background's, stays out of
// it: the steps that reach the contrast are all those from the first one on, which a halving
// search finds.
QColor MixUntilReadable(const QColor& background, const QColor& text, const QColor& pole,
                        double minimum) {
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

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& text, double minimum) {
  if (ContrastRatio(background, text) >= minimum) return text;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor towardsBlack = MixUntilReadable(background, text, black, minimum);
  const QColor towardsWhite = MixUntilReadable(background, text, white, minimum);
  const bool blackReaches = ContrastRatio(background, towardsBlack) >= minimum;
  const bool whiteReaches = ContrastRatio(background, towardsWhite) >= minimum;
  if (blackReaches != whiteReaches) return blackReaches ? towardsBlack : towardsWhite;
  if (!blackReaches) {
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
  }
  // Both reach it: the smaller change keeps the colour closest to the theme's.
  const auto distance = [&text](const QColor& c) {
    return std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) +
           std::abs(c.blue() - text.blue());
  };
  return distance(towardsBlack) <= distance(towardsWhite) ? towardsBlack : towardsWhite;
}

}  // namespace calvora
