// calvora-calc hyper: the hyperfocal card over focal lengths and apertures.
#include "calc/planning/hyperfocal_card.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "commands/printed_report.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> focals = PositiveNumbers(options, OptionId::Focal, in.separator);
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  return {WithCircle(HyperfocalCard(in.camera, focals, apertures, in.separator), in), {}};
}

}  // namespace

const PlanningCommand kHyperCommand{
    Command::Hyper,
    "hyper",
    "The hyperfocal card: for each focal length, then each aperture, in the order given, the\n"
    "hyperfocal distance and the near limit of sharpness when focused there, computed as the\n"
    "table command computes them.\n",
    "One row per focal length and aperture, with the fields:\n"
    "  Focale      the focal length\n"
    "  N           the f-number\n"
    "  HyperFoc    the hyperfocal distance (F x F) / ((N x 1000) x c)\n"
    "  DistMin     the near limit of sharpness when focused at HyperFoc\n"
    "The near limit is empty when the hyperfocal distance is not beyond the focal length.\n\n"
    "Example:\n"
    "  calvora-calc hyper --format 8 --focal 24 --focal 50 --aperture 8 --aperture 16\n",
    CALVORA_TEXT("planning", "Carte hyperfocale"),
    CALVORA_TEXT("planning",
                 "L'hyperfocale pour chaque focale et chaque ouverture, et d'où la netteté "
                 "commence quand on "
                 "y met au point."),
    Run,
    PrintedHyperfocalCard,
};

}  // namespace calvora
