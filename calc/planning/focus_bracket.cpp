// The focus stack.
#include "calc/planning/focus_bracket.h"

#include <optional>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/input_error.h"
#include "calc/sharpness_text.h"

namespace calvora {

Report FocusBracket(const Camera& camera, Extended N, Extended near, std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(near > f)) {
    throw InputError(OptionId::Near, MessageId::NotBeyondFocalLength, {DistanceText(f, separator)});
  }
  Report report{{"Vue", "Distance", "DistMin", "DistMax"}, {}};

  std::optional<Extended> Hf;
  try {
    Hf = Hyperfocal(camera.F, N, CircleOf(camera));
  } catch (const CalcFault&) {
  }
  if (Hf && !(*Hf > f)) {
    throw InputError(OptionId::Aperture, MessageId::HyperfocalNotBeyondFocalLength,
                     {DistanceText(*Hf, separator)});
  }

  // Each shot's focus distance; empty once a fault has made it unknown.
  std::optional<Extended> s = Hf;
  for (int shot = 1;; ++shot) {
    if (shot > kMaxShots) {
      throw InputError(OptionId::Near, MessageId::TooManyShots, {IntegerText(kMaxShots)});
    }
    std::vector<std::string> row{IntegerText(shot), "", "", ""};
    std::optional<Extended> shotNear;
    if (s) {
      row[1] = DistanceText(*s, separator);
      try {
        if (*s > f) {
          const Sharpness limits = SharpnessAt(*Hf, *s, f);
          row[2] = DistanceText(limits.near, separator);
          row[3] = FarLimitText(limits, separator);
          shotNear = limits.near;
        }
      } catch (const CalcFault&) {
      }
    }
    report.rows.push_back(std::move(row));
    if (!shotNear || *shotNear <= near) return report;
    // The next shot's far limit falls on this shot's near limit n: s = (n × (Hf + f)) / (Hf + n).
    try {
      s = Div(Mul(*shotNear, Add(*Hf, f)), Add(*Hf, *shotNear));
    } catch (const CalcFault&) {
      s.reset();
    }
  }
}

}  // namespace calvora
