// The circle of confusion from a print or from pixels, and its rule in words.
#include "calc/planning/circle_rule.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Computes a circle of confusion from viewing conditions or from pixel size, and puts any circle
// into words with the rule behind it. Both CircleText forms work out the pixel pitch in their own
// way, then share InWords, which picks the sentence for the rule, translates it and inserts the
// formatted values.
constexpr Extended kEyeLimit = 0.2_ext;          // mm on a print seen from 25 cm
constexpr Extended kReadingDistance = 25.0_ext;  // cm
constexpr Extended kMmPerCm = 10.0_ext;
constexpr Extended kMicrometresPerMm = 1000.0_ext;

}  // namespace

Extended PrintCircle(Extended longSide, const FromPrint& print) {
  // The print's side is converted to mm, while the two distances in cm cancel out. A 30 cm print
  // seen from 50 cm, for a 36 mm long side, gives 0.2 × 50 × 36 / (25 × 10 × 30) = 0.048 mm.
  return Div(Mul(Mul(kEyeLimit, print.viewing), longSide),
             Mul(Mul(kReadingDistance, kMmPerCm), print.longSide));
}

Extended PixelPitch(Extended longSide, Extended pixels) {
  return Div(longSide, pixels);
}

Extended PixelCircle(Extended longSide, const FromPixels& pixels) {
  // For 6000 pixels along 36 mm the pitch is 0.006 mm, so k = 2 gives 0.012 mm.
  return Mul(pixels.k, PixelPitch(longSide, pixels.pixels));
}

bool ShowsItsRule(const CircleRule& rule) {
  return std::holds_alternative<FromPrint>(rule) || std::holds_alternative<FromPixels>(rule);
}

namespace {

// c and its rule, `pitch` the pixels' size (mm) for the rule that takes pixels.
std::string InWords(Extended c, const CircleRule& rule, Extended pitch, std::string_view separator,
                    Language language) {
  const auto said = [&](std::string_view pattern, std::initializer_list<std::string_view> values) {
    // The pattern is translated before the values go in, because the untranslated text is the
    // catalogue key.
    return WithValues(Translated(language, "planning", pattern), values);
  };
  const std::string circle = FormatFixed(c, 2, 4, separator);
  if (const auto* print = std::get_if<FromPrint>(&rule)) {
    return said(CALVORA_TEXT("planning", "%1 mm : tirage de %2 cm vu à %3 cm"),
                {circle, FormatGeneral(print->longSide, 4, separator),
                 FormatGeneral(print->viewing, 4, separator)});
  }
  if (const auto* pixels = std::get_if<FromPixels>(&rule)) {
    const Extended micrometres = Mul(pitch, kMicrometresPerMm);
    // A k below kDefaultPixelsPerCircle takes the singular noun.
    return said(
        pixels->k < kDefaultPixelsPerCircle
            ? CALVORA_TEXT("planning", "%1 mm : %2 pixel de %3 µm")
            : CALVORA_TEXT("planning", "%1 mm : %2 pixels de %3 µm"),
        {circle, FormatGeneral(pixels->k, 3, separator), FormatGeneral(micrometres, 2, separator)});
  }
  if (std::holds_alternative<Imposed>(rule)) {
    return said(CALVORA_TEXT("planning", "%1 mm : imposé"), {circle});
  }
  return said(CALVORA_TEXT("planning", "%1 mm : d'après la diagonale du format"), {circle});
}

}  // namespace

std::string CircleText(Extended c, const CircleRule& rule, Extended longSide,
                       std::string_view separator, Language language) {
  const auto* pixels = std::get_if<FromPixels>(&rule);
  // Rules without pixels pass c merely to fill the parameter; InWords reads pitch only for
  // FromPixels.
  return InWords(c, rule, pixels ? PixelPitch(longSide, pixels->pixels) : c, separator, language);
}

std::string CircleText(Extended c, const CircleRule& rule, std::string_view separator,
                       Language language) {
  const auto* pixels = std::get_if<FromPixels>(&rule);
  // With no long side given, the pitch is recovered by undoing PixelCircle's multiplication: 0.012
  // / 2 = 0.006 mm.
  return InWords(c, rule, pixels ? Div(c, pixels->k) : c, separator, language);
}

}  // namespace calvora
