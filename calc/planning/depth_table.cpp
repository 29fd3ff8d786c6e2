// The depth-of-field table.
#include "calc/planning/depth_table.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/sharpness_text.h"

namespace calvora {

namespace {

// Focused at infinity: sharp from the hyperfocal distance on.
constexpr Sharpness AtInfinity(Extended Hf) {
  // The false marks the far limit as unbounded, which makes the 0 beside it a filler rather than a
  // distance.
  return {Hf, 0.0_ext, false};
}

}  // namespace

Report DepthTable(const Camera& camera, const std::vector<Extended>& apertures,
                  const std::vector<Extended>& distances, std::string_view separator) {
  Report report{{"N", "Distance", "HyperFoc", "DistMin", "DistMax", "Profondeur"}, {}};
  for (const Extended N : apertures) {
    // Apertures form the outer loop, so two apertures and three distances give six rows, the first
    // three sharing the first f-number.
    for (const Extended s : distances) {
      std::vector<std::string> row{FormatGeneral(N, 3, separator),
                                   PlanningDistanceText(s, separator)};
      std::vector<Figure> figures{NumberFigure(N), LengthFigure(s)};
      // Widened to the header's six cells before anything can fail, so a row keeps its width and
      // uncomputed cells are empty strings.
      row.resize(report.fields.size());
      try {
        // DepthAt catches its own CalcFault; the catch below is there for CircleOf, which runs
        // here as an argument.
        DepthTexts texts = DepthAt(camera.F, N, CircleOf(camera), Focus{s}, separator);
        row[2] = std::move(texts.hyperfocal);
        row[3] = std::move(texts.near);
        row[4] = std::move(texts.far);
        row[5] = std::move(texts.depth);
        // Figures are appended, never padded: when CircleOf throws, six texts stand beside only
        // two figures, N and the distance.
        figures.insert(figures.end(), texts.figures.begin(), texts.figures.end());
      } catch (const CalcFault&) {
        // No circle: the hyperfocal distance and everything after it stay empty.
      }
      report.rows.push_back(std::move(row));
      report.figures.push_back(std::move(figures));
    }
  }
  return report;
}

DepthTexts DepthAt(Extended F, Extended N, Extended c, const std::optional<Focus>& s,
                   std::string_view separator) {
  DepthTexts texts;
  try {
    const Extended Hf = Hyperfocal(F, N, c);
    // Stored before the limits are attempted, so a fault further down still leaves the hyperfocal
    // text and its figure in place.
    texts.hyperfocal = PlanningDistanceText(Hf, separator);
    texts.figures.push_back(LengthFigure(Hf));
    if (!s) return texts;
    LimitTexts limits;
    if (s->infinite) {
      const Figure infinite{Figure::Kind::Infinite, {}, 4, {}, {}};
      limits = {PlanningDistanceText(Hf, separator),
                FarLimitText(AtInfinity(Hf), separator, PlanningDistanceText),
                DepthText(AtInfinity(Hf), separator, PlanningDistanceText),
                {LengthFigure(Hf), infinite, infinite}};
    } else {
      // F arrives in millimetres while Hf and the focus distance are in metres, hence the
      // conversion.
      limits = LimitTextsAt(Hf, s->metres, Metres(F), separator);
    }
    // The limits are built apart and moved only once complete, so the three texts are never filled
    // halfway by a fault.
    texts.near = std::move(limits.near);
    texts.far = std::move(limits.far);
    texts.depth = std::move(limits.depth);
    texts.figures.insert(texts.figures.end(), limits.figures.begin(), limits.figures.end());
  } catch (const CalcFault&) {
    // The hyperfocal distance and everything after it stay empty.
  }
  return texts;
}

std::string FocusText(const Focus& s, std::string_view separator) {
  // No hyperfocal distance is known here, so 0 takes its place; FarLimitText supplies the same
  // wording DepthAt uses for an unbounded far limit.
  if (s.infinite) return FarLimitText(AtInfinity(0.0_ext), separator, PlanningDistanceText);
  return PlanningDistanceText(s.metres, separator);
}

}  // namespace calvora
