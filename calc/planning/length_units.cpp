// Metres and feet.
#include "calc/planning/length_units.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/log_scale.h"
#include "text/slots.h"

namespace calvora {

namespace {

constexpr Extended kInchesPerFoot = 12.0_ext;
constexpr std::int64_t kTenthsBelow = 24;        // inches (2 ft): to the tenth of an inch below
constexpr std::int64_t kWholeFeetFrom = 1200;    // inches (100 ft): to the foot from there
constexpr Extended kFewDigitsBelow = 0.995_ext;  // inches: two significant digits below
constexpr Extended kMostInches = 1e15_ext;       // beyond, feet in a number's form
constexpr int kSignificant = 4;                  // the digits a length gets unless told more

std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int k = 0; k < exponent; ++k) power *= 10;
  return power;
}

int IntegerDigits(Extended value) {
  int digits = 1;
  for (Extended scaled = value; scaled >= 10.0_ext; scaled = Div(scaled, 10.0_ext)) ++digits;
  return digits;
}

// "12 ft 6 in", "2 ft 0 in", "1 ft 3,5 in", "7,9 in", "0,39 in", "150 ft". A scale is read to the
// inch, and closer than 2 ft to the tenth; `significant` beyond 4 asks for that many digits of
// the inches, so that lengths told apart in metres stay apart.
std::string FeetAndInches(Extended metres, std::string_view separator, int significant) {
  const Extended inches = Mul(InUnits(metres, Units::Feet), kInchesPerFoot);
  if (!(inches > 0.0_ext) || inches > kMostInches) {
    return FormatGeneral(InUnits(metres, Units::Feet), kSignificant, separator) + " ft";
  }
  const int more = std::max(0, significant - kSignificant);
  if (inches < kFewDigitsBelow) return FormatGeneral(inches, 2 + more, separator) + " in";
  int decimals = inches < static_cast<Extended>(kTenthsBelow) ? 1 : 0;
  if (more > 0) {
    // No more digits than a 64-bit count of them holds.
    const int digits = IntegerDigits(inches);
    decimals = std::min(std::max(decimals, significant - digits), 17 - digits);
  }
  std::int64_t scale = PowerOfTen(decimals);
  std::int64_t count = Round(Mul(inches, static_cast<Extended>(scale)));
  // 1 ft 11,96 in is 2 ft to the tenth: read to the inch from there on.
  if (more == 0 && decimals == 1 && count >= kTenthsBelow * 10) {
    decimals = 0;
    scale = 1;
    count = Round(inches);
  }
  if (more == 0 && scale == 1 && count >= kWholeFeetFrom) {
    return IntegerText(Round(Div(inches, kInchesPerFoot))) + " ft";
  }
  const std::int64_t perFoot = 12 * scale;
  const std::int64_t feet = count / perFoot, rest = count % perFoot;
  std::string in = IntegerText(rest / scale);
  if (decimals > 0) {
    const std::string fraction = IntegerText(rest % scale);
    in += std::string(separator) +
          std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  in += " in";
  return feet == 0 ? in : IntegerText(feet) + " ft " + in;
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
      case Units::Feet: {
        // A whole foot typed comes back from metres a hair under it: written by the rule of the
        // foot it rounds to, not as "1,0000 ft".
        Extended feet = InUnits(metres, units);
        const Extended under = Sub(1.0_ext, DecimalValue(5, -(significant + 1)));
        if (feet >= under && feet < 1.0_ext) feet = 1.0_ext;
        return PlanningLengthText(feet, "ft", separator, significant);
      }
      case Units::FeetAndInches:
        return FeetAndInches(metres, separator, significant);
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
      return LengthText(figure.value, units, separator, kSignificant);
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
