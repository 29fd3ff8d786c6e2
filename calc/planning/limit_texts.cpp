// Limit texts at one focus distance.
#include "calc/planning/limit_texts.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

constexpr int kSignificant = 4, kMostSignificant = 18;
constexpr Extended kOneMetre = 1.0_ext;
constexpr Extended kFirstDecimal = 0.1_ext;
constexpr Extended kScientificBelow = 0.0001_ext;

}  // namespace

std::string PlanningDistanceText(Extended metres, std::string_view separator) {
  return PlanningDistanceText(metres, separator, kSignificant);
}

std::string PlanningDistanceText(Extended metres, std::string_view separator, int significant) {
  if (!(metres > 0.0_ext) || metres >= kOneMetre) return DistanceText(metres, separator);
  if (metres < kScientificBelow) return FormatGeneral(metres, significant, separator) + " m";
  // One more decimal for each zero between the separator and the first significant digit.
  int decimals = significant;
  for (Extended scaled = metres; scaled < kFirstDecimal; scaled = Mul(scaled, 10.0_ext)) ++decimals;
  return FormatFixed(metres, significant, decimals, separator) + " m";
}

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
    return {PlanningDistanceText(limits.near, separator),
            FarLimitText(limits, separator, PlanningDistanceText),
            DepthText(limits, separator, PlanningDistanceText)};
  } catch (const CalcFault&) {
    return {};
  }
}

}  // namespace calvora
