// Contrast between a text colour and its background, as the Web Content Accessibility
// Guidelines measure it, and the nearest colour that reaches a given contrast: the one rule of
// the desktop's windows and the page's help.
#pragma once

namespace calvora {

// A colour as 8-bit sRGB channels.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Normal text needs 4.5:1 against its background; disabled text, which nobody has to read to
// use the window, 3:1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kDisabledTextContrast = 3.0;

// 0 for black, 1 for white, from the sRGB channels made linear.
double RelativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);

// `text` itself when it stands out from `background` by `minimum`; otherwise `text` mixed
// towards black or white, whichever reaches the contrast sooner, just far enough to reach it,
// so that a theme's hue survives. Black or white when even they fall short.
Rgb ReadableOn(Rgb background, Rgb text, double minimum = kTextContrast);

}  // namespace calvora
