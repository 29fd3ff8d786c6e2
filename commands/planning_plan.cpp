// calvora-calc plan: from the wanted limits of sharpness to the focus distance and aperture.
#include <optional>
#include <string>
#include <vector>

#include "calc/planning/focus_plan.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended near = PositiveLength(options, OptionId::Near, in);
  const std::optional<Extended> far = LengthOrInfinity(options, OptionId::Far, in);
  return {WithCircle(FocusPlan(in.camera, near, far, in.separator), in), {}};
}

}  // namespace

const PlanningCommand kPlanCommand{
    Command::Plan,
    "plan",
    "Where to focus and which aperture to choose for sharpness from p to P (or to infinity).\n",
    "One row with the fields:\n"
    "  Distance       where to focus: ((2 x p) x P) / (p + P), or 2 x p to infinity\n"
    "  N              the f-number that gives exactly these limits\n"
    "  Ouverture      the first aperture of the list (F/1 ... F/32) at least N; empty when\n"
    "                 none is enough\n"
    "  HyperFoc, DistMin, DistMax, Profondeur\n"
    "                 the hyperfocal distance, the limits and the depth of field at Distance\n"
    "                 with that aperture\n"
    "  Nd             the f-number at which the Airy disc of green light (550 nm) equals the\n"
    "                 circle of confusion: c / (2,44 x 0,00055)\n"
    "  Avertissement  diffraction when the chosen f-number exceeds Nd, aucune-ouverture when no\n"
    "                 aperture is enough, else empty\n\n"
    "Example:\n"
    "  calvora-calc plan --format 8 --focal 50 --near 2 --far 5\n",
    CALVORA_TEXT("planning", "Mise au point et ouverture"),
    CALVORA_TEXT(
        "planning",
        "Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P."),
    Run,
};

}  // namespace calvora
