// calvora-calc bracket: a focus stack from infinity down to a near limit, or between two limits.
#include <optional>

#include "calc/planning/focus_bracket.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended N =
      PositiveNumber(OptionId::Aperture, Required(options, OptionId::Aperture), in.separator);
  const Extended near = PositiveLength(options, OptionId::Near, in);
  const std::optional<Extended> far = LengthOrInfinity(options, OptionId::Far, in);
  return {WithCircle(FocusBracket(in.camera, N, near, far, in.separator), in), {}};
}

}  // namespace

const PlanningCommand kBracketCommand{
    Command::Bracket,
    "bracket",
    "The shots of a focus stack, sharp together from infinity down to p. Shot 1 focuses at the\n"
    "hyperfocal distance plus the focal length, the nearest focus whose far limit is infinite;\n"
    "each next shot's far limit falls on the previous shot's near limit.\n"
    "With --far P, the stack goes from p out to P instead: shot 1's near limit is p, each next\n"
    "shot's near limit falls on the previous shot's far limit, at p' x (H - f) / (H - p')\n"
    "for the near limit p' (or at H + f once p' is at least (H + f) / 2), and the stack ends\n"
    "with the first shot whose far limit reaches P.\n",
    "One row per shot, with the fields:\n"
    "  Vue        the shot's number\n"
    "  Distance   where it focuses\n"
    "  DistMin    its near limit; the last shot's is at most p (the first's is p with --far)\n"
    "  DistMax    its far limit, or Infini\n"
    "  Pas        with --far only: the step from the previous shot's focus, mm, what a\n"
    "             focusing rail is moved by (empty for the first shot)\n"
    "A stack of more than 1000 shots is refused.\n\n"
    "Example:\n"
    "  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2\n",
    CALVORA_TEXT("planning", "Série pour l'empilement de mises au point"),
    CALVORA_TEXT("planning",
                 "Les vues qui, ensemble, sont nettes de l'infini jusqu'à p, ou de p à P."),
    Run,
};

}  // namespace calvora
