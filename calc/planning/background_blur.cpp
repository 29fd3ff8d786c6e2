// The background blur.
#include "calc/planning/background_blur.h"

#include <string>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/planning_error.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

constexpr Extended kPercent = 100.0_ext;

enum Field { kN, kDistance, kPlan, kFlou, kFlouFormat, kFlouCercles, kZone, kCercleConf };

// Whether d lies between the limits of sharpness, in a sentence that gives them.
std::string ZoneText(const Sharpness& limits, FarDistance d, std::string_view separator) {
  const std::string near = PlanningDistanceText(limits.near, separator);
  const std::string far =
      limits.bounded ? PlanningDistanceText(limits.far, separator) : std::string("l'infini");
  if (d && *d < limits.near) {
    return "Hors de la profondeur de champ : en deçà de sa limite proche (" + near + ").";
  }
  if (limits.bounded && (!d || *d > limits.far)) {
    return "Hors de la profondeur de champ : au-delà de sa limite éloignée (" + far + ").";
  }
  return "Dans la profondeur de champ (de " + near + " à " + far + ").";
}

}  // namespace

Extended BlurDisc(Extended F, Extended N, Extended s, FarDistance d) {
  const Extended spread = Mul(Mul(N, Sub(s, Metres(F))), kMmPerM);
  if (!d) return Div(Mul(F, F), spread);
  const Extended apart = *d > s ? Sub(*d, s) : Sub(s, *d);
  return Div(Mul(Mul(F, F), apart), Mul(spread, *d));
}

BlurTexts BlurTextsOf(Extended b, const FormatChoice& format, std::string_view separator) {
  return {FormatGeneral(b, 3, separator) + " mm",
          FormatGeneral(Div(Mul(b, kPercent), LongSideOf(format)), 3, separator) + " %"};
}

std::string FarDistanceText(FarDistance d, std::string_view separator) {
  return d ? PlanningDistanceText(*d, separator) : "Infini";
}

void CheckBackground(FarDistance d, Extended s, Extended f, std::string_view separator) {
  if (!d) return;
  if (!(*d > f)) {
    throw PlanningError(PlanningInput::Background, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)});
  }
  if (*d == s) {
    throw PlanningError(PlanningInput::Background, PlanningProblem::AtFocusDistance,
                        {PlanningDistanceText(s, separator)});
  }
}

Report BackgroundBlur(const Camera& camera, const std::vector<Extended>& apertures, Extended s,
                      const std::vector<FarDistance>& distances, std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(s > f)) {
    throw PlanningError(PlanningInput::Distance, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)});
  }
  for (const FarDistance d : distances) CheckBackground(d, s, f, separator);

  Report report{
      {"N", "Distance", "Plan", "Flou", "FlouFormat", "FlouCercles", "Zone", "CercleConf"}, {}};
  for (const Extended N : apertures) {
    for (const FarDistance d : distances) {
      std::vector<std::string> row(report.fields.size());
      row[kN] = FormatGeneral(N, 3, separator);
      row[kDistance] = PlanningDistanceText(s, separator);
      row[kPlan] = FarDistanceText(d, separator);
      row[kCercleConf] = CircleAndRule(camera, separator);
      try {
        const Extended b = BlurDisc(camera.F, N, s, d);
        BlurTexts texts = BlurTextsOf(b, camera.format, separator);
        row[kFlou] = std::move(texts.mm);
        row[kFlouFormat] = std::move(texts.percent);
        const Extended c = CircleOf(camera);
        row[kFlouCercles] = FormatGeneral(Div(b, c), 3, separator);
        row[kZone] = ZoneText(SharpnessAt(Hyperfocal(camera.F, N, c), s, f), d, separator);
      } catch (const CalcFault&) {
        // The fields from the fault on stay empty.
      }
      report.rows.push_back(std::move(row));
    }
  }
  return report;
}

}  // namespace calvora
