// The focus stack.
#include "calc/planning/focus_bracket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/input_error.h"
#include "calc/planning/limit_texts.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

struct Shot {
  std::optional<Extended> s;        // empty once a fault made the focus unknown
  std::optional<Sharpness> limits;  // empty when they could not be computed
};

// Enough digits that no two neighbouring shots read alike in any column where they differ.
int DigitsFor(const std::vector<Shot>& shots) {
  std::vector<Extended> focus, nears, fars;
  for (const Shot& shot : shots) {
    if (shot.s) focus.push_back(*shot.s);
    if (!shot.limits) continue;
    nears.push_back(shot.limits->near);
    if (shot.limits->bounded) fars.push_back(shot.limits->far);
  }
  return std::max({DigitsToTellApart(focus), DigitsToTellApart(nears), DigitsToTellApart(fars)});
}

}  // namespace

Report FocusBracket(const Camera& camera, Extended N, Extended near, std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(near > f)) {
    throw InputError(OptionId::Near, MessageId::NotBeyondFocalLength,
                     {PlanningDistanceText(f, separator)});
  }
  Report report{{"Vue", "Distance", "DistMin", "DistMax"}, {}};

  std::optional<Extended> Hf;
  try {
    Hf = Hyperfocal(camera.F, N, CircleOf(camera));
  } catch (const CalcFault&) {
  }
  if (Hf && !(*Hf > f)) {
    throw InputError(OptionId::Aperture, MessageId::HyperfocalNotBeyondFocalLength,
                     {PlanningDistanceText(*Hf, separator)});
  }

  // Each shot's focus distance; empty once a fault has made it unknown. The first, Hf + f, is
  // the nearest focus whose far limit is infinite.
  std::optional<Extended> s;
  try {
    if (Hf) s = Add(*Hf, f);
  } catch (const CalcFault&) {
  }
  std::vector<Shot> shots;
  for (;;) {
    if (shots.size() == kMaxShots) {
      throw InputError(OptionId::Near, MessageId::TooManyShots, {IntegerText(kMaxShots)});
    }
    Shot& shot = shots.emplace_back(Shot{s, std::nullopt});
    try {
      if (s && *s > f) {
        shot.limits = SharpnessAt(*Hf, *s, f);
        // Infinite by the choice of the focus, whatever rounding leaves of its denominator.
        if (shots.size() == 1) shot.limits->bounded = false;
      }
    } catch (const CalcFault&) {
    }
    if (!shot.limits || shot.limits->near <= near) break;
    // The next shot's far limit falls on this shot's near limit n: s = (n × (Hf + f)) / (Hf + n).
    const Extended n = shot.limits->near;
    try {
      s = Div(Mul(n, Add(*Hf, f)), Add(*Hf, n));
    } catch (const CalcFault&) {
      s.reset();
    }
  }

  const int digits = DigitsFor(shots);
  const auto write = [&](Extended metres) {
    return PlanningDistanceText(metres, separator, digits);
  };
  for (std::size_t k = 0; k < shots.size(); ++k) {
    std::vector<std::string> row{IntegerText(static_cast<std::int64_t>(k + 1)), "", "", ""};
    if (shots[k].s) row[1] = write(*shots[k].s);
    if (const std::optional<Sharpness>& limits = shots[k].limits) {
      row[2] = write(limits->near);
      row[3] = limits->bounded ? write(limits->far) : "Infini";
    }
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace calvora
