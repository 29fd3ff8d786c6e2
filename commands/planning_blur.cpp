// calvora-calc blur: the background blur over apertures and distances.
#include <optional>
#include <vector>

#include "calc/planning/background_blur.h"
#include "commands/planning_command.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Reads the inputs in a fixed order, then hands them to BackgroundBlur with the camera already
// built from the shared options. The first refused option throws, so no blur is computed from
// partly valid input. Apertures and background distances may be repeated, while the focus distance
// is a single value.
PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const Extended s = PositiveLength(options, OptionId::Distance, in);
  // Here the background has to be given: infinity must be written as "inf" or "none", and leaving
  // the option out is refused as missing. `--background 5 --background inf` gives 5 followed by an
  // empty entry, which stands for infinity.
  const std::vector<std::optional<Extended>> distances =
      LengthsOrInfinity(options, OptionId::Background, in);
  return {BackgroundBlur(in.camera, apertures, s, distances, in.separator), {}};
}

}  // namespace

const PlanningCommand kBlurCommand{
    Command::Blur,
    "blur",
    CALVORA_TEXT("console",
                 "Le flou d'un arrière-plan ou d'un premier plan à d, mise au point faite à s : le "
                 "diamètre\n"
                 "sur le capteur de la tache de flou d'un de ses points, pour chaque ouverture, "
                 "puis chaque\n"
                 "distance.\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne par ouverture et par distance, avec les champs :\n"
        "  N            le nombre d'ouverture\n"
        "  Distance     la distance de mise au point s\n"
        "  Plan         la distance d, ou Infini\n"
        "  Flou         la tache de flou b = (F x F x |d - s|) / (N x (s - f) x d), mm (F et b\n"
        "               en mm, s, d et f en m, divisés par 1000) ; à l'infini (F x F) / (N x (s - "
        "f))\n"
        "  FlouFormat   b en pourcentage du grand côté du format\n"
        "  FlouCercles  b sur le cercle de confusion : au plus 1 dans la profondeur de champ\n"
        "  Zone         si d est dans la profondeur de champ, avec ses limites, en une phrase\n"
        "  CercleConf   le cercle de confusion et sa règle\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc blur --format 8 --focal 85 --aperture 1,8 --aperture 8 --distance 2 \\\n"
        "    --background 5 --background inf\n"),
    CALVORA_TEXT("planning", "Flou d'arrière-plan"),
    CALVORA_TEXT(
        "planning",
        "Le flou d'un arrière-plan ou d'un premier plan à la distance d, mise au point faite à s."),
    Run,
};

}  // namespace calvora
