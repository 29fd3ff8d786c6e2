// calvora-calc chart: the limits of sharpness against the focus distance, as an SVG picture.
#include "calc/planning/depth_chart.h"
#include "commands/planning_command.h"

namespace calvora {

namespace {

constexpr OptionSpec kOwn[] = {{"--aperture", 1, true}, {"--from", 1, false}, {"--to", 1, false}};

std::string Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures = PositiveNumbers(options, "--aperture", in.separator);
  const Extended from = PositiveNumber("--from", Required(options, "--from"), in.separator);
  const Extended to = PositiveNumber("--to", Required(options, "--to"), in.separator);
  return DepthChart(in.camera, apertures, from, to, in.separator);
}

}  // namespace

const PlanningCommand kChartCommand{
    "chart",
    "(--format I | --size L H) --focal F [--coc C] --aperture N... --from D1 --to D2\n"
    "                          [--separator C]",
    "An SVG picture, on standard output, of the near and far limits of sharpness against the\n"
    "focus distance from D1 to D2, both axes logarithmic: one shaded band per aperture between\n"
    "its limits, the line where the limit equals the focus distance, and each aperture's\n"
    "hyperfocal distance as a dashed line.\n",
    "  --aperture N      an f-number; repeat for more bands\n"
    "  --from D1         the first focus distance, m\n"
    "  --to D2           the last focus distance, m, beyond D1\n",
    "Example:\n"
    "  calvora-calc chart --format 8 --focal 50 --aperture 4 --aperture 16 --from 0,5 \\\n"
    "    --to 50 > chart.svg\n",
    kOwn,
    false,
    Run,
};

}  // namespace calvora
