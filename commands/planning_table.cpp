// calvora-calc table: the depth of field over apertures and focus distances.
#include "calc/planning/depth_table.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "commands/printed_report.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const std::vector<Extended> distances = PositiveLengths(options, OptionId::Distance, in);
  return {WithCircle(DepthTable(in.camera, apertures, distances, in.separator), in), {}};
}

}  // namespace

const PlanningCommand kTableCommand{
    Command::Table,
    "table",
    "The depth of field for each aperture, then each focus distance, in the order given,\n"
    "computed as the window computes it.\n",
    "One row per aperture and distance, with the fields:\n"
    "  N           the f-number\n"
    "  Distance    the focus distance\n"
    "  HyperFoc    the hyperfocal distance (F x F) / ((N x 1000) x c)\n"
    "  DistMin     the near limit of sharpness\n"
    "  DistMax     the far limit, or Infini\n"
    "  Profondeur  the depth of field, < 1 mm, or Infinie\n"
    "The limits are empty when the distance is not beyond the focal length.\n\n"
    "Example:\n"
    "  calvora-calc table --format 8 --focal 50 --aperture 8 --aperture 16 --distance 2 \\\n"
    "    --distance 5 --csv\n",
    CALVORA_TEXT("planning", "Table de profondeur de champ"),
    CALVORA_TEXT(
        "planning",
        "La zone de netteté pour chaque ouverture, puis chaque distance de mise au point."),
    Run,
    PrintedDepthTable,
};

}  // namespace calvora
