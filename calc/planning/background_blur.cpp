// The background blur.
#include "calc/planning/background_blur.h"

#include <string>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/length_units.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/planning_error.h"
#include "calc/sharpness_text.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Builds the blur report, one row for each pair of aperture and background distance.
// BackgroundBlur first refuses unusable distances, then fills each row twice in parallel, as text
// and as figures. BlurDisc gives the diameter, BlurTextsOf relates it to the format, and the
// camera's circle of confusion leads to the zone sentence. A calculation fault ends the filling of
// that row but not the report.
constexpr Extended kPercent = 100.0_ext;

// Column positions in both row and figures; the order must match the field names listed in
// BackgroundBlur.
enum Field { kN, kDistance, kPlan, kFlou, kFlouFormat, kFlouCercles, kZone, kCercleConf };

// Whether d lies between the limits of sharpness, in a sentence that gives them.
Figure ZoneSentence(const Sharpness& limits, FarDistance d) {
  const Figure near = LengthFigure(limits.near), far = LengthFigure(limits.far);
  // A point exactly on a limit counts as inside, because both comparisons are strict. An empty d,
  // meaning infinity, can never be nearer than the near limit.
  if (d && *d < limits.near) {
    return {Figure::Kind::Sentence,
            {},
            4,
            CALVORA_TEXT("planning",
                         "Hors de la profondeur de champ : en deçà de sa limite proche ({0})."),
            {near}};
  }
  // Infinity lies beyond every bounded far limit. The bounded test must come first, because
  // limits.far is 0 when there is no far limit and every distance would seem to exceed it.
  if (limits.bounded && (!d || *d > limits.far)) {
    return {Figure::Kind::Sentence,
            {},
            4,
            CALVORA_TEXT("planning",
                         "Hors de la profondeur de champ : au-delà de sa limite éloignée ({0})."),
            {far}};
  }
  if (!limits.bounded) {
    return {Figure::Kind::Sentence,
            {},
            4,
            CALVORA_TEXT("planning", "Dans la profondeur de champ (de {0} à l'infini)."),
            {near}};
  }
  return {Figure::Kind::Sentence,
          {},
          4,
          CALVORA_TEXT("planning", "Dans la profondeur de champ (de {0} à {1})."),
          {near, far}};
}

}  // namespace

Extended BlurDisc(Extended F, Extended N, Extended s, FarDistance d) {
  // The factor shared by both cases. With F = 50, N = 2 and s = 5, it is 2 × 4.95 × 1000 = 9900,
  // so the blur at infinity is 2500 / 9900, about 0.253 mm.
  const Extended spread = Mul(Mul(N, Sub(s, Metres(F))), kMmPerM);
  if (!d) return Div(Mul(F, F), spread);
  // The smaller distance is subtracted from the larger, so the diameter is positive on either side
  // of the focus. For d = 10 in the same example, 2500 × 5 / (9900 × 10) is about 0.126 mm.
  const Extended apart = *d > s ? Sub(*d, s) : Sub(s, *d);
  return Div(Mul(Mul(F, F), apart), Mul(spread, *d));
}

BlurTexts BlurTextsOf(Extended b, const FormatChoice& format, std::string_view separator) {
  const Extended percent = Div(Mul(b, kPercent), LongSideOf(format));
  return {FormatGeneral(b, 3, separator) + " mm", FormatGeneral(percent, 3, separator) + " %",
          percent};
}

std::string FarDistanceText(FarDistance d, std::string_view separator) {
  return d ? PlanningDistanceText(*d, separator) : "Infini";
}

Figure FarDistanceFigure(FarDistance d) {
  return d ? LengthFigure(*d) : Figure{Figure::Kind::Infinite, {}, 4, {}, {}};
}

void CheckBackground(FarDistance d, Extended s, Extended f, std::string_view separator) {
  if (!d) return;
  // A distance equal to the focal length is refused too.
  if (!(*d > f)) {
    throw PlanningError(PlanningInput::Background, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)}, f);
  }
  if (*d == s) {
    throw PlanningError(PlanningInput::Background, PlanningProblem::AtFocusDistance,
                        {PlanningDistanceText(s, separator)}, s);
  }
}

Report BackgroundBlur(const Camera& camera, const std::vector<Extended>& apertures, Extended s,
                      const std::vector<FarDistance>& distances, std::string_view separator) {
  const Extended f = Metres(camera.F);
  if (!(s > f)) {
    throw PlanningError(PlanningInput::Distance, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(f, separator)}, f);
  }
  // Every distance is checked before the first row is built, so a refused one yields an exception
  // and no partial report.
  for (const FarDistance d : distances) CheckBackground(d, s, f, separator);

  Report report{
      {"N", "Distance", "Plan", "Flou", "FlouFormat", "FlouCercles", "Zone", "CercleConf"}, {}};
  for (const Extended N : apertures) {
    for (const FarDistance d : distances) {
      // Sized in full at once, so that columns a fault leaves unfilled still exist as empty cells.
      std::vector<std::string> row(report.fields.size());
      std::vector<Figure> figures(report.fields.size());
      row[kN] = FormatGeneral(N, 3, separator);
      figures[kN] = NumberFigure(N);
      row[kDistance] = PlanningDistanceText(s, separator);
      figures[kDistance] = LengthFigure(s);
      row[kPlan] = FarDistanceText(d, separator);
      figures[kPlan] = FarDistanceFigure(d);
      row[kCercleConf] = CircleAndRule(camera, separator);
      if (camera.c) figures[kCercleConf] = NumberFigure(*camera.c);
      try {
        // The blur and its percentage come before CircleOf, so a camera without a circle of
        // confusion still gets them. CircleOf then throws, leaving only FlouCercles and Zone
        // empty.
        const Extended b = BlurDisc(camera.F, N, s, d);
        BlurTexts texts = BlurTextsOf(b, camera.format, separator);
        row[kFlou] = std::move(texts.mm);
        figures[kFlou] = NumberFigure(b);
        row[kFlouFormat] = std::move(texts.percent);
        figures[kFlouFormat] = NumberFigure(texts.percentValue);
        const Extended c = CircleOf(camera);
        const Extended circles = Div(b, c);
        row[kFlouCercles] = FormatGeneral(circles, 3, separator);
        figures[kFlouCercles] = NumberFigure(circles);
        figures[kZone] = ZoneSentence(SharpnessAt(Hyperfocal(camera.F, N, c), s, f), d);
        row[kZone] = SentenceText(figures[kZone], Units::Metres, separator);
      } catch (const CalcFault&) {
        // The fields from the fault on stay empty.
      }
      // Reached after a fault as well, which keeps rows and figures the same length.
      report.rows.push_back(std::move(row));
      report.figures.push_back(std::move(figures));
    }
  }
  return report;
}

}  // namespace calvora
