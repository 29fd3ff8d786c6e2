// Limit texts at one focus distance.
#include "calc/planning/limit_texts.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

// Writes lengths with a precision that depends on their size, and builds the near, far and depth
// texts from the same rule. Callers with close values can first ask how many digits keep
// neighbours distinct, then pass that count back to the writer. Limits are returned as a complete
// set of texts and figures, or as an empty one.
constexpr int kSignificant = 4, kMostSignificant = 18;
constexpr Extended kOneMetre = 1.0_ext;
constexpr Extended kFirstDecimal = 0.1_ext;
constexpr Extended kScientificBelow = 0.0001_ext;

}  // namespace

std::string PlanningDistanceText(Extended metres, std::string_view separator) {
  return PlanningDistanceText(metres, separator, kSignificant);
}

std::string PlanningDistanceText(Extended metres, std::string_view separator, int significant) {
  return PlanningLengthText(metres, "m", separator, significant);
}

// The requested digits count only below one unit; zero, negative values and values from one unit
// up keep a fixed form.
std::string PlanningLengthText(Extended value, std::string_view unit, std::string_view separator,
                               int significant) {
  const std::string suffix = " " + std::string(unit);
  // From one unit on as the window writes metres (DistanceText).
  if (!(value > 0.0_ext) || value >= kOneMetre) return FormatFixed(value, 4, 3, separator) + suffix;
  if (value < kScientificBelow) return FormatGeneral(value, significant, separator) + suffix;
  // One more decimal for each zero between the separator and the first significant digit.
  int decimals = significant;
  // 0.06012 with four digits takes one pass, giving five decimals and "0,06012". Smaller values
  // have already left in scientific form, which keeps the loop short.
  for (Extended scaled = value; scaled < kFirstDecimal; scaled = Mul(scaled, 10.0_ext)) ++decimals;
  return FormatFixed(value, significant, decimals, separator) + suffix;
}

// Compares the written texts, not the numeric gap: 0.50001 and 0.50002 both read "0,5000" at four
// digits and part at five. Equal neighbours are skipped, and an empty or single-value list gives
// 4.
int DigitsToTellApart(const std::vector<Extended>& values) {
  const auto alike = [&values](int digits) {
    for (std::size_t k = 1; k < values.size(); ++k) {
      if (values[k] != values[k - 1] && PlanningDistanceText(values[k], ",", digits) ==
                                            PlanningDistanceText(values[k - 1], ",", digits)) {
        return true;
      }
    }
    return false;
  };
  int digits = kSignificant;
  while (digits < kMostSignificant && alike(digits)) ++digits;
  return digits;
}

LimitTexts LimitTextsAt(Extended Hf, Extended s, Extended f, std::string_view separator) {
  if (!(s > f)) return {};
  try {
    const Sharpness limits = SharpnessAt(Hf, s, f);
    const Figure infinite{Figure::Kind::Infinite, {}, 4, {}, {}};
    // The figures keep the order near, far, depth, which callers rely on by position. Everything
    // is built in one expression, so a fault in the depth discards the near and far texts too.
    return {PlanningDistanceText(limits.near, separator),
            FarLimitText(limits, separator, PlanningDistanceText),
            DepthText(limits, separator, PlanningDistanceText),
            {LengthFigure(limits.near), limits.bounded ? LengthFigure(limits.far) : infinite,
             limits.bounded ? Figure{Figure::Kind::Depth, Sub(limits.far, limits.near), 4, {}, {}}
                            : infinite}};
  } catch (const CalcFault&) {
    return {};
  }
}

}  // namespace calvora
