// calvora-calc blur: the background blur over apertures and distances.
#include <optional>
#include <vector>

#include "calc/planning/background_blur.h"
#include "commands/planning_command.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const Extended s = PositiveLength(options, OptionId::Distance, in);
  const std::vector<std::optional<Extended>> distances =
      LengthsOrInfinity(options, OptionId::Background, in);
  return {BackgroundBlur(in.camera, apertures, s, distances, in.separator), {}};
}

}  // namespace

const PlanningCommand kBlurCommand{
    Command::Blur,
    "blur",
    "How blurred a background or foreground at d is when focused at s: the diameter on the\n"
    "sensor of the blur disc of one of its points, for each aperture, then each distance.\n",
    "One row per aperture and distance, with the fields:\n"
    "  N            the f-number\n"
    "  Distance     the focus distance s\n"
    "  Plan         the distance d, or Infini\n"
    "  Flou         the blur disc b = (F x F x |d - s|) / (N x (s - f) x d), mm (F and b in\n"
    "               mm, s, d and f in m, divided by 1000); at infinity (F x F) / (N x (s - f))\n"
    "  FlouFormat   b as a percentage of the format's long side\n"
    "  FlouCercles  b over the circle of confusion: at most 1 within the depth of field\n"
    "  Zone         whether d is within the depth of field, with its limits, in a sentence\n"
    "  CercleConf   the circle of confusion and its rule\n\n"
    "Example:\n"
    "  calvora-calc blur --format 8 --focal 85 --aperture 1,8 --aperture 8 --distance 2 \\\n"
    "    --background 5 --background inf\n",
    CALVORA_TEXT("planning", "Flou d'arrière-plan"),
    CALVORA_TEXT(
        "planning",
        "Le flou d'un arrière-plan ou d'un premier plan à la distance d, mise au point faite à s."),
    Run,
};

}  // namespace calvora
