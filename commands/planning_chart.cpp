// calvora-calc chart: the limits of sharpness against the focus distance, as an SVG picture.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/planning/depth_chart.h"
#include "calc/planning/depth_table.h"
#include "calc/planning/length_units.h"
#include "calc/planning/log_scale.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// D1, the round distances between in `units` (1, 2 and 5 times a power of ten over up to three
// decades, else powers of ten, at most eight of them), and D2: where the chart's figures are
// given as a table for those who cannot see it. Metres in, metres out.
std::vector<Extended> RoundDistances(Extended from, Extended to, Units units) {
  const double lo = Log10(InUnits(from, units)), hi = Log10(InUnits(to, units));
  const bool fine = hi - lo <= 3;
  const long long step = std::max(1LL, std::llround(std::ceil((hi - lo) / 8)));
  std::vector<Extended> distances{from};
  for (long long decade = std::llround(std::floor(lo)); static_cast<double>(decade) <= hi;
       decade += step) {
    for (const int m : {1, 2, 5}) {
      if (m > 1 && !fine) break;
      try {
        const Extended s = FromUnits(DecimalValue(m, decade), units);
        if (s > from && s < to) distances.push_back(s);
      } catch (const CalcFault&) {
      }
    }
  }
  distances.push_back(to);
  return distances;
}

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const Extended from = PositiveLength(options, OptionId::From, in);
  const Extended to = PositiveLength(options, OptionId::To, in);
  std::string picture =
      DepthChart(in.camera, apertures, from, to, in.separator, ReadableUnits(in), in.language);
  return {DepthTable(in.camera, apertures, RoundDistances(from, to, in.units), in.separator),
          std::move(picture)};
}

}  // namespace
const PlanningCommand kChartCommand{
    Command::Chart,
    "chart",
    CALVORA_TEXT("console",
                 "Une image SVG, sur la sortie standard, des limites proche et éloignée de la "
                 "netteté selon\n"
                 "la distance de mise au point de D1 à D2, les deux axes logarithmiques : une "
                 "bande teintée\n"
                 "par ouverture entre ses limites, la ligne où la limite égale la distance de mise "
                 "au point,\n"
                 "et l'hyperfocale de chaque ouverture en tirets.\n"),
    CALVORA_TEXT(
        "console",
        "Exemple :\n"
        "  calvora-calc chart --format 8 --focal 50 --aperture 4 --aperture 16 --from 0,5 \\\n"
        "    --to 50 > chart.svg\n"),
    CALVORA_TEXT("planning", "Graphique des limites de netteté"),
    CALVORA_TEXT("planning",
                 "Les limites de netteté selon la distance de mise au point, de D1 à D2."),
    Run,
};

}  // namespace calvora
