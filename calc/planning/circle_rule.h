// How a planning tool chooses the circle of confusion: from the format as the window computes it,
// imposed, from a print and its viewing distance, or from the image's pixels; and the circle
// written with its rule in words.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/extended/extended.h"
#include "text/language.h"

namespace calvora {

struct FromFormat {};  // (diag × 0.03) / diag(24 x 36)
struct Imposed {
  Extended c;  // mm
};
// 0,2 mm seen from 25 cm is the blur the eye tells from a point; a print seen from further
// allows more, and a print larger than the format enlarges the format's blur.
struct FromPrint {
  Extended longSide, viewing;  // cm: the print's long side, its viewing distance
};
// k pixels of the format's long side divided among `pixels`.
struct FromPixels {
  Extended pixels, k;
};
using CircleRule = std::variant<FromFormat, Imposed, FromPrint, FromPixels>;

inline constexpr Extended kDefaultPixelsPerCircle = 2.0_ext;

// ((0,2 × V) × long) / ((25 × 10) × L): mm, from the format's long side in mm. Throws CalcFault.
Extended PrintCircle(Extended longSide, const FromPrint& print);
// long / pixels: mm. Throws CalcFault.
Extended PixelPitch(Extended longSide, Extended pixels);
// k × (long / pixels): mm. Throws CalcFault.
Extended PixelCircle(Extended longSide, const FromPixels& pixels);

// Whether the outputs show the circle with its rule: only for the rules that the format and an
// imposed value do not already say, so that their outputs stay as they were.
bool ShowsItsRule(const CircleRule& rule);

// c and its rule, c written as the window's box writes it:
//   "0,0300 mm : d'après la diagonale du format"   "0,0200 mm : imposé"
//   "0,0480 mm : tirage de 30 cm vu à 50 cm"        "0,0098 mm : 2 pixels de 4,9 µm"
// (1 pixel, 1,5 pixel: singular below 2), in `language`. Throws CalcFault when the pixel pitch
// cannot be computed.
std::string CircleText(Extended c, const CircleRule& rule, Extended longSide,
                       std::string_view separator, Language language = Language::French);
// The same from c alone, the pixels' size being c over k: for a report's circle shown again in
// another language.
std::string CircleText(Extended c, const CircleRule& rule, std::string_view separator,
                       Language language);

}  // namespace calvora
