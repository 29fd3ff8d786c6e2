// The focus distance and aperture for wanted limits.
#include "calc/planning/focus_plan.h"

#include <algorithm>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/planning_error.h"
#include "calc/sharpness_text.h"
#include "calc/tables.h"

namespace calvora {

namespace {

// Turns wanted near and far limits into one report row by inverting the depth-of-field relation:
// focus distance first, then hyperfocal distance, then f-number. A listed aperture replaces that
// exact f-number, and the limits are worked out forward again from it. Separate try blocks let a
// fault blank part of the row while the diffraction figure is still attempted.
constexpr Extended kAiryFactor = 2.44_ext;  // the Airy disc's diameter is 2.44 λ N
constexpr Extended kGreen = 0.00055_ext;    // mm, 550 nm
// Column indexes in the order of the report's field names; kDistMin, kDistMax and kProfondeur must
// stay adjacent because their figures are copied in one run.
enum Field { kDistance, kN, kOuverture, kHyperFoc, kDistMin, kDistMax, kProfondeur, kNd, kWarn };

}  // namespace

Report FocusPlan(const Camera& camera, Extended near, std::optional<Extended> far,
                 std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(near > f)) {
    throw PlanningError(PlanningInput::Near, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)}, f);
  }
  if (far && !(*far > near)) {
    throw PlanningError(PlanningInput::Far, PlanningProblem::NotBeyondNear,
                        {PlanningDistanceText(near, separator)}, near);
  }

  Report report{{"Distance", "N", "Ouverture", "HyperFoc", "DistMin", "DistMax", "Profondeur", "Nd",
                 "Avertissement"},
                {}};
  std::vector<std::string> row(report.fields.size());
  std::vector<Figure> figures(report.fields.size());
  const Extended p = near;
  std::optional<Extended> chosen;
  try {
    // Harmonic mean of the limits, tending to 2p as far grows: 2 m and 6 m give 24 / 8 = 3 m.
    const Extended s = far ? Div(Mul(Mul(2, p), *far), Add(p, *far)) : Mul(2, p);
    row[kDistance] = PlanningDistanceText(s, separator);
    figures[kDistance] = LengthFigure(s);
    const Extended spread = far ? Sub(Div(1, p), Div(1, *far)) : Div(1, p);
    // For those limits and f = 0.05 m the spread is 1/3, so H = 2 × 2.95 / (3 × 1/3) = 5.9 m.
    const Extended H = Div(Mul(2, Sub(s, f)), Mul(s, spread));
    // H goes to mm to match F and the circle: 2500 / (5900 × 0.03) is about 14.1.
    const Extended N = Div(Mul(camera.F, camera.F), Mul(Mul(H, kMmPerM), CircleOf(camera)));
    row[kN] = FormatGeneral(N, 3, separator);
    figures[kN] = NumberFigure(N);
    for (const ValueEntry& entry : ApertureEntries()) {
      // The first entry at or above N wins, so the list must ascend for this to be the closest
      // one.
      if (!(entry.value >= N)) continue;
      chosen = entry.value;
      row[kOuverture] = entry.text;
      figures[kOuverture] = NumberFigure(entry.value);
      break;
    }
    if (!chosen) {
      row[kWarn] = "aucune-ouverture";
    } else {
      const Extended Hf = Hyperfocal(camera.F, *chosen, CircleOf(camera));
      row[kHyperFoc] = PlanningDistanceText(Hf, separator);
      figures[kHyperFoc] = LengthFigure(Hf);
      LimitTexts limits = LimitTextsAt(Hf, s, f, separator);
      row[kDistMin] = std::move(limits.near);
      row[kDistMax] = std::move(limits.far);
      row[kProfondeur] = std::move(limits.depth);
      std::copy(limits.figures.begin(), limits.figures.end(), figures.begin() + kDistMin);
    }
  } catch (const CalcFault&) {
    // The fields from the fault on stay empty; the diffraction limit does not depend on them.
  }
  try {
    const Extended Nd = Div(CircleOf(camera), Mul(kAiryFactor, kGreen));
    row[kNd] = FormatGeneral(Nd, 3, separator);
    figures[kNd] = NumberFigure(Nd);
    // chosen survives a fault in the limits, and is empty when no aperture was found, so that
    // earlier warning is not overwritten.
    if (chosen && *chosen > Nd) row[kWarn] = "diffraction";
  } catch (const CalcFault&) {
  }
  report.rows.push_back(std::move(row));
  report.figures.push_back(std::move(figures));
  return report;
}

}  // namespace calvora
