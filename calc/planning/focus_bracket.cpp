// The focus stack.
#include "calc/planning/focus_bracket.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/planning_error.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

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

// Adds the shot focused at s (empty: unknown) and returns it; its limits stay empty on a fault.
// A focus at Hf + f or beyond has an infinite far limit, whatever rounding leaves of the
// denominator.
Shot& AddShot(std::vector<Shot>& shots, std::optional<Extended> s, Extended Hf, Extended f,
              bool infinite, PlanningInput tooMany, PlanningProblem tooManyProblem) {
  if (shots.size() == kMaxShots) {
    throw PlanningError(tooMany, tooManyProblem, {IntegerText(kMaxShots)});
  }
  Shot& shot = shots.emplace_back(Shot{s, std::nullopt});
  try {
    if (s && *s > f) {
      shot.limits = SharpnessAt(Hf, *s, f);
      if (infinite) shot.limits->bounded = false;
    }
  } catch (const CalcFault&) {
  }
  return shot;
}

// From infinity down to `near`.
std::vector<Shot> Inward(std::optional<Extended> Hf, Extended f, Extended near) {
  // Each shot's focus distance; empty once a fault has made it unknown. The first, Hf + f, is
  // the nearest focus whose far limit is infinite.
  std::optional<Extended> s;
  try {
    if (Hf) s = Add(*Hf, f);
  } catch (const CalcFault&) {
  }
  std::vector<Shot> shots;
  for (;;) {
    const Shot& shot = AddShot(shots, s, Hf.value_or(0), f, shots.empty(), PlanningInput::Near,
                               PlanningProblem::TooManyShots);
    if (!shot.limits || shot.limits->near <= near) break;
    // The next shot's far limit falls on this shot's near limit n: s = (n × (Hf + f)) / (Hf + n).
    const Extended n = shot.limits->near;
    try {
      s = Div(Mul(n, Add(*Hf, f)), Add(*Hf, n));
    } catch (const CalcFault&) {
      s.reset();
    }
  }
  return shots;
}

// From `near` out to `far`.
std::vector<Shot> Outward(std::optional<Extended> Hf, Extended f, Extended near, Extended far) {
  std::vector<Shot> shots;
  // The near limit the next shot must reach; empty once a fault has made it unknown.
  std::optional<Extended> n = near;
  for (;;) {
    std::optional<Extended> s;
    bool infinite = false;
    try {
      if (Hf && n) {
        const Extended nearest = Add(*Hf, f);
        infinite = !(Mul(2, *n) < nearest);
        s = infinite ? nearest : Div(Mul(*n, Sub(*Hf, f)), Sub(*Hf, *n));
      }
    } catch (const CalcFault&) {
    }
    const Shot& shot = AddShot(shots, s, Hf.value_or(0), f, infinite, PlanningInput::Far,
                               PlanningProblem::TooManyShotsBetween);
    if (!shot.limits || !shot.limits->bounded || shot.limits->far >= far) break;
    n = shot.limits->far;
  }
  return shots;
}

}  // namespace

std::vector<Shot> FocusStack(const Camera& camera, Extended N, Extended near,
                             std::optional<Extended> far, std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(near > f)) {
    throw PlanningError(PlanningInput::Near, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)}, f);
  }
  if (far && !(*far > near)) {
    throw PlanningError(PlanningInput::Far, PlanningProblem::NotBeyondNear,
                        {PlanningDistanceText(near, separator)}, near);
  }
  std::optional<Extended> Hf;
  try {
    Hf = Hyperfocal(camera.F, N, CircleOf(camera));
  } catch (const CalcFault&) {
  }
  if (Hf && !(*Hf > f)) {
    throw PlanningError(PlanningInput::Aperture, PlanningProblem::HyperfocalNotBeyondFocalLength,
                        {PlanningDistanceText(*Hf, separator)}, *Hf);
  }
  return far ? Outward(Hf, f, near, *far) : Inward(Hf, f, near);
}

Report FocusBracket(const Camera& camera, Extended N, Extended near, std::optional<Extended> far,
                    std::string_view separator) {
  const std::vector<Shot> shots = FocusStack(camera, N, near, far, separator);
  Report report{{"Vue", "Distance", "DistMin", "DistMax"}, {}};
  if (far) report.fields.push_back("Pas");

  const int digits = DigitsFor(shots);
  const auto write = [&](Extended metres) {
    return PlanningDistanceText(metres, separator, digits);
  };
  for (std::size_t k = 0; k < shots.size(); ++k) {
    std::vector<std::string> row{IntegerText(static_cast<std::int64_t>(k + 1)), "", "", ""};
    std::vector<Figure> figures{NumberFigure(static_cast<Extended>(k + 1)), {}, {}, {}};
    if (shots[k].s) {
      row[1] = write(*shots[k].s);
      figures[1] = LengthFigure(*shots[k].s, digits);
    }
    if (const std::optional<Sharpness>& limits = shots[k].limits) {
      row[2] = write(limits->near);
      row[3] = limits->bounded ? write(limits->far) : "Infini";
      figures[2] = LengthFigure(limits->near, digits);
      figures[3] = limits->bounded ? LengthFigure(limits->far, digits)
                                   : Figure{Figure::Kind::Infinite, {}, digits, {}, {}};
    }
    if (far) {
      row.emplace_back();
      figures.emplace_back();
      try {
        if (k > 0 && shots[k].s && shots[k - 1].s) {
          const Extended step = Mul(Sub(*shots[k].s, *shots[k - 1].s), kMmPerM);
          row[4] = FormatGeneral(step, 4, separator) + " mm";
          figures[4] = NumberFigure(step);
        }
      } catch (const CalcFault&) {
      }
    }
    report.rows.push_back(std::move(row));
    report.figures.push_back(std::move(figures));
  }
  return report;
}

}  // namespace calvora
