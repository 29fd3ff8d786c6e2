// The contrast rule (colour/contrast.h) on Qt's colours.
#pragma once

#include <QColor>

#include "colour/contrast.h"

namespace calvora {

Rgb RgbOf(const QColor& colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// `text` itself when it stands out from `background` by `minimum`; otherwise the nearest colour
// that does, as colour/contrast.h finds it.
QColor ReadableOn(const QColor& background, const QColor& text, double minimum = kTextContrast);

}  // namespace calvora
