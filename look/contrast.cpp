// Qt's colours through the contrast rule.
#include "look/contrast.h"

namespace calvora {

// Colours held as HSV or another spec are converted first; alpha is dropped.
Rgb RgbOf(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {rgb.red(), rgb.green(), rgb.blue()};
}

double ContrastRatio(const QColor& a, const QColor& b) {
  return ContrastRatio(RgbOf(a), RgbOf(b));
}

QColor ReadableOn(const QColor& background, const QColor& text, double minimum) {
  const Rgb readable = ReadableOn(RgbOf(background), RgbOf(text), minimum);
  // An unchanged result returns the caller's own QColor, with its alpha and spec; an adjusted
  // colour comes back opaque.
  if (readable == RgbOf(text)) return text;
  return QColor(readable.red, readable.green, readable.blue);
}

}  // namespace calvora
