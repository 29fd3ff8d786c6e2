// calvora-calc bracket: a focus stack from infinity down to a near limit.
#include "calc/planning/focus_bracket.h"
#include "commands/planning_command.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended N =
      PositiveNumber(OptionId::Aperture, Required(options, OptionId::Aperture), in.separator);
  const Extended near =
      PositiveNumber(OptionId::Near, Required(options, OptionId::Near), in.separator);
  return {FocusBracket(in.camera, N, near, in.separator), {}};
}

}  // namespace

const PlanningCommand kBracketCommand{
    Command::Bracket,
    "bracket",
    "The shots of a focus stack, sharp together from infinity down to p. Shot 1 focuses at the\n"
    "hyperfocal distance plus the focal length, the nearest focus whose far limit is infinite;\n"
    "each next shot's far limit falls on the previous shot's near limit.\n",
    "One row per shot, with the fields:\n"
    "  Vue        the shot's number\n"
    "  Distance   where it focuses\n"
    "  DistMin    its near limit; the last shot's is at most p\n"
    "  DistMax    its far limit, or Infini\n"
    "A stack of more than 1000 shots is refused.\n\n"
    "Example:\n"
    "  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2\n",
    "Série pour l'empilement de mises au point",
    "Les vues qui, ensemble, sont nettes de l'infini jusqu'à p.",
    Run,
};

}  // namespace calvora
