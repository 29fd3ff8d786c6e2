// Metres and feet.
#include "calc/planning/length_units.h"

#include <cstdint>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/planning/limit_texts.h"
#include "text/slots.h"

namespace calvora {

namespace {

constexpr Extended kInchesPerFoot = 12.0_ext;
constexpr std::int64_t kTenthsUpToWholeInches = 240;  // 2 ft
constexpr std::int64_t kInchesUpToWholeFeet = 1200;   // 100 ft
constexpr Extended kMostInches = 1e15_ext;            // beyond, feet in a number's form
constexpr Extended kMinDepth = 0.001_ext;             // m, below: "< 1 mm"

std::string FeetAndInches(Extended metres, std::string_view separator) {
  const Extended inches = Mul(InUnits(metres, Units::Feet), kInchesPerFoot);
  if (!(inches > 0.0_ext) || inches > kMostInches) {
    return FormatGeneral(InUnits(metres, Units::Feet), 4, separator) + " ft";
  }
  if (inches < 1.0_ext) return FormatGeneral(inches, 2, separator) + " in";
  const std::int64_t tenths = Round(Mul(inches, 10.0_ext));
  if (tenths < kTenthsUpToWholeInches) {
    const std::int64_t feet = tenths / 120, rest = tenths % 120;
    const std::string in = IntegerText(rest / 10) +
                           (rest % 10 ? std::string(separator) + IntegerText(rest % 10) : "") +
                           " in";
    if (feet == 0) return in;
    return IntegerText(feet) + " ft" + (rest ? " " + in : "");
  }
  const std::int64_t whole = Round(inches);
  if (whole < kInchesUpToWholeFeet) {
    return IntegerText(whole / 12) + " ft" +
           (whole % 12 ? " " + IntegerText(whole % 12) + " in" : "");
  }
  return IntegerText(Round(Div(inches, kInchesPerFoot))) + " ft";
}

}  // namespace

Extended InUnits(Extended metres, Units units) {
  return units == Units::Metres ? metres : Div(metres, kMetresPerFoot);
}

Extended FromUnits(Extended value, Units units) {
  return units == Units::Metres ? value : Mul(value, kMetresPerFoot);
}

std::string LengthText(Extended metres, Units units, std::string_view separator, int significant) {
  try {
    switch (units) {
      case Units::Metres:
        return PlanningDistanceText(metres, separator, significant);
      case Units::Feet:
        return PlanningLengthText(InUnits(metres, units), "ft", separator, significant);
      case Units::FeetAndInches:
        return FeetAndInches(metres, separator);
    }
  } catch (const CalcFault&) {
  }
  return {};
}

std::string SentenceText(const Figure& sentence, Units units, std::string_view separator) {
  std::vector<std::string> lengths;
  for (const Figure& part : sentence.parts) {
    lengths.push_back(LengthText(part.value, units, separator, part.digits));
  }
  return Filled(sentence.pattern, lengths);
}

std::string FigureText(const Figure& figure, const std::string& text, Units units,
                       std::string_view separator) {
  if (units == Units::Metres || text.empty()) return text;
  switch (figure.kind) {
    case Figure::Kind::Length:
      return LengthText(figure.value, units, separator, figure.digits);
    case Figure::Kind::Depth:
      return kMinDepth > figure.value ? text : LengthText(figure.value, units, separator, 4);
    case Figure::Kind::Sentence:
      return SentenceText(figure, units, separator);
    case Figure::Kind::Text:
    case Figure::Kind::Number:
    case Figure::Kind::Infinite:
      break;
  }
  return text;
}

}  // namespace calvora
