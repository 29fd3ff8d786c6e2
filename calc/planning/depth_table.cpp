// The depth-of-field table.
#include "calc/planning/depth_table.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/sharpness_text.h"

namespace calvora {

Report DepthTable(const Camera& camera, const std::vector<Extended>& apertures,
                  const std::vector<Extended>& distances, std::string_view separator) {
  Report report{{"N", "Distance", "HyperFoc", "DistMin", "DistMax", "Profondeur"}, {}};
  const Extended f = Metres(camera.F);
  for (const Extended N : apertures) {
    for (const Extended s : distances) {
      std::vector<std::string> row{FormatGeneral(N, 3, separator),
                                   PlanningDistanceText(s, separator)};
      std::vector<Figure> figures{NumberFigure(N), LengthFigure(s)};
      row.resize(report.fields.size());
      try {
        const Extended Hf = Hyperfocal(camera.F, N, CircleOf(camera));
        row[2] = PlanningDistanceText(Hf, separator);
        figures.push_back(LengthFigure(Hf));
        LimitTexts limits = LimitTextsAt(Hf, s, f, separator);
        row[3] = std::move(limits.near);
        row[4] = std::move(limits.far);
        row[5] = std::move(limits.depth);
        figures.insert(figures.end(), limits.figures.begin(), limits.figures.end());
      } catch (const CalcFault&) {
        // The hyperfocal distance and everything after it stay empty.
      }
      report.rows.push_back(std::move(row));
      report.figures.push_back(std::move(figures));
    }
  }
  return report;
}

}  // namespace calvora
