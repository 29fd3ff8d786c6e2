// The circle of confusion from a print or from pixels, and its rule in words.
#include "calc/planning/circle_rule.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"

namespace calvora {

namespace {

constexpr Extended kEyeLimit = 0.2_ext;          // mm on a print seen from 25 cm
constexpr Extended kReadingDistance = 25.0_ext;  // cm
constexpr Extended kMmPerCm = 10.0_ext;
constexpr Extended kMicrometresPerMm = 1000.0_ext;

}  // namespace

Extended PrintCircle(Extended longSide, const FromPrint& print) {
  return Div(Mul(Mul(kEyeLimit, print.viewing), longSide),
             Mul(Mul(kReadingDistance, kMmPerCm), print.longSide));
}

Extended PixelPitch(Extended longSide, Extended pixels) {
  return Div(longSide, pixels);
}

Extended PixelCircle(Extended longSide, const FromPixels& pixels) {
  return Mul(pixels.k, PixelPitch(longSide, pixels.pixels));
}

bool ShowsItsRule(const CircleRule& rule) {
  return std::holds_alternative<FromPrint>(rule) || std::holds_alternative<FromPixels>(rule);
}

std::string CircleText(Extended c, const CircleRule& rule, Extended longSide,
                       std::string_view separator) {
  const std::string circle = FormatFixed(c, 2, 4, separator) + " mm : ";
  if (const auto* print = std::get_if<FromPrint>(&rule)) {
    return circle + "tirage de " + FormatGeneral(print->longSide, 4, separator) + " cm vu à " +
           FormatGeneral(print->viewing, 4, separator) + " cm";
  }
  if (const auto* pixels = std::get_if<FromPixels>(&rule)) {
    const Extended micrometres = Mul(PixelPitch(longSide, pixels->pixels), kMicrometresPerMm);
    return circle + FormatGeneral(pixels->k, 3, separator) +
           (pixels->k < kDefaultPixelsPerCircle ? " pixel de " : " pixels de ") +
           FormatGeneral(micrometres, 2, separator) + " µm";
  }
  if (std::holds_alternative<Imposed>(rule)) return circle + "imposé";
  return circle + "d'après la diagonale du format";
}

}  // namespace calvora
