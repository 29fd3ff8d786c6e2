// calvora-calc chart: the limits of sharpness against the focus distance, as an SVG picture.
#include "calc/planning/depth_chart.h"
#include "commands/planning_command.h"

namespace calvora {

namespace {

std::string Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const Extended from =
      PositiveNumber(OptionId::From, Required(options, OptionId::From), in.separator);
  const Extended to = PositiveNumber(OptionId::To, Required(options, OptionId::To), in.separator);
  return DepthChart(in.camera, apertures, from, to, in.separator);
}

}  // namespace

const PlanningCommand kChartCommand{
    Command::Chart,
    "chart",
    "An SVG picture, on standard output, of the near and far limits of sharpness against the\n"
    "focus distance from D1 to D2, both axes logarithmic: one shaded band per aperture between\n"
    "its limits, the line where the limit equals the focus distance, and each aperture's\n"
    "hyperfocal distance as a dashed line.\n",
    "Example:\n"
    "  calvora-calc chart --format 8 --focal 50 --aperture 4 --aperture 16 --from 0,5 \\\n"
    "    --to 50 > chart.svg\n",
    "Graphique des limites de netteté",
    "Les limites de netteté selon la distance de mise au point, de D1 à D2.",
    Run,
};

}  // namespace calvora
