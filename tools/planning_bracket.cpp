// calvora-calc bracket: a focus stack from infinity down to a near limit.
#include "calc/planning/focus_bracket.h"
#include "planning_command.h"
#include "planning_output.h"

namespace calvora {

namespace {

// One value each and not repeatable: a second --near is refused by the parser before Run is
// called.
constexpr OptionSpec kOwn[] = {{"--aperture", 1, false}, {"--near", 1, false}};

// The camera, separator and output mode arrive already read in `in`. Required and PositiveNumber
// throw InputError, which RunPlanning reports; as --aperture is read first, it is the one named
// when both are missing.
std::string Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended N = PositiveNumber("--aperture", Required(options, "--aperture"), in.separator);
  const Extended near = PositiveNumber("--near", Required(options, "--near"), in.separator);
  return WriteReport(FocusBracket(in.camera, N, near, in.separator), in.mode, in.separator);
}

}  // namespace

// The synopsis's second line is indented to fall under its first once Usage has put the program's
// and command's names in front. The `true` near the end is what makes --csv and --json accepted
// and shown in the help.
const PlanningCommand kBracketCommand{
    "bracket",
    "(--format I | --size L H) --focal F [--coc C] --aperture N --near p\n"
    "                            [--separator C] [--csv | --json]",
    "The shots of a focus stack, sharp together from infinity down to p. Shot 1 focuses at the\n"
    "hyperfocal distance plus the focal length, the nearest focus whose far limit is infinite;\n"
    "each next shot's far limit falls on the previous shot's near limit.\n",
    "  --aperture N      the f-number of every shot\n"
    "  --near p          the nearest distance to be sharp, m, beyond the focal length\n",
    "One row per shot, with the fields:\n"
    "  Vue        the shot's number\n"
    "  Distance   where it focuses\n"
    "  DistMin    its near limit; the last shot's is at most p\n"
    "  DistMax    its far limit, or Infini\n"
    "A stack of more than 1000 shots is refused.\n\n"
    "Example:\n"
    "  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2\n",
    kOwn,
    true,
    Run,
};

}  // namespace calvora
