// calvora-calc plan: from the wanted limits of sharpness to the focus distance and aperture.
#include <optional>
#include <string>
#include <vector>

#include "calc/planning/focus_plan.h"
#include "planning_command.h"
#include "planning_output.h"

namespace calvora {

namespace {

// Turns a wanted near limit and an optional far limit into a single focus plan report. Run
// receives the parsed options and the common inputs, reads both limits with the chosen separator,
// hands them with the camera to FocusPlan and lets WriteReport render the result in the chosen
// mode. kPlanCommand ties this table, the help texts and Run together.
constexpr OptionSpec kOwn[] = {{"--near", 1, false}, {"--far", 1, false}};

std::string Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended near = PositiveNumber("--near", Required(options, "--near"), in.separator);
  std::optional<Extended> far;
  // "inf" and "none" both mean no far limit, as leaving --far out does.
  const std::vector<std::string>& farText = options.Values("--far");
  // The emptiness test must come first, since front() needs an element. The two words are matched
  // exactly, so "INF" goes on to PositiveNumber like any other text.
  if (!farText.empty() && farText.front() != "inf" && farText.front() != "none") {
    far = PositiveNumber("--far", farText.front(), in.separator);
  }
  return WriteReport(FocusPlan(in.camera, near, far, in.separator), in.mode, in.separator);
}

}  // namespace

// The fields are filled by position and adjacent strings join, so a lost comma would merge two
// help texts. By the formula below, limits 2 and 5 give a Distance of 20 / 7, about 2.86 m;
// without a far limit it is 4 m.
const PlanningCommand kPlanCommand{
    "plan",
    "(--format I | --size L H) --focal F [--coc C] --near p [--far P | --far inf]\n"
    "                         [--separator C] [--csv | --json]",
    "Where to focus and which aperture to choose for sharpness from p to P (or to infinity).\n",
    "  --near p          the near limit wanted, m, beyond the focal length\n"
    "  --far P           the far limit wanted, m, beyond p; inf or none: to infinity\n",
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
    kOwn,
    true,
    Run,
};

}  // namespace calvora
