// The hyperfocal card.
#include "calc/planning/hyperfocal_card.h"

#include <utility>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"

namespace calvora {

// Crosses each focal length with each aperture and adds a row for the pair even when its distances
// cannot be computed. The focal lengths come from the list, so the camera supplies only the circle
// of confusion. Texts and figures are filled in parallel, column for column.
Report HyperfocalCard(const Camera& camera, const std::vector<Extended>& focals,
                      const std::vector<Extended>& apertures, std::string_view separator) {
  Report report{{"Focale", "N", "HyperFoc", "DistMin"}, {}};
  for (const Extended F : focals) {
    for (const Extended N : apertures) {
      std::vector<std::string> row{FormatGeneral(F, 4, separator) + " mm",
                                   FormatGeneral(N, 3, separator), "", ""};
      std::vector<Figure> figures{NumberFigure(F), NumberFigure(N), {}, {}};
      try {
        const Extended Hf = Hyperfocal(F, N, CircleOf(camera));
        row[2] = PlanningDistanceText(Hf, separator);
        figures[2] = LengthFigure(Hf);
        LimitTexts limits = LimitTextsAt(Hf, Hf, Metres(F), separator);
        row[3] = std::move(limits.near);
        // The figures come back empty when the hyperfocal distance is not beyond the focal length
        // or the limits fault; front() is the near limit.
        if (!limits.figures.empty()) figures[3] = limits.figures.front();
      } catch (const CalcFault&) {
        // The hyperfocal distance and its near limit stay empty.
      }
      report.rows.push_back(std::move(row));
      report.figures.push_back(std::move(figures));
    }
  }
  return report;
}

}  // namespace calvora
