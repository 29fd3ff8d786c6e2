// calvora-calc equivalent: the same picture on another format.
#include <optional>

#include "calc/planning/equivalence.h"
#include "commands/planning_command.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Takes the first format, its focal length and its circle rule from the camera in the shared
// inputs, and reads here what is particular to this command: format B, one aperture, one focus
// distance and an optional background. Equivalence also gets the language, unlike the blur,
// bracket and hyperfocal calculations.
PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  // Format B follows the same rule as the first format, either a list entry or two sides but not
  // both. It passes its own message so that the refusal speaks of B's options rather than the
  // first format's.
  const FormatChoice b = ReadFormat(options, OptionId::FormatB, OptionId::SizeB,
                                    MessageId::FormatBOrSizeB, in.separator);
  const Extended N =
      PositiveNumber(OptionId::Aperture, Required(options, OptionId::Aperture), in.separator);
  const Extended s = PositiveLength(options, OptionId::Distance, in);
  // The background may be left out here, which means infinity, whereas the blur command refuses a
  // missing one.
  const std::optional<Extended> background = LengthOrInfinity(options, OptionId::Background, in);
  return {Equivalence(in.camera, N, s, background, b, in.separator, in.language), {}};
}

}  // namespace

// An example of the scaling the help describes: from a diagonal of 30 mm to one of 20 mm the ratio
// is 2/3, so 50 mm at N = 2.8 becomes about 33.3 mm at N = 1.87, and an imposed circle of 0.03 mm
// becomes 0.02 mm. The focus distance stays the same.
const PlanningCommand kEquivalentCommand{
    Command::Equivalent,
    "equivalent",
    CALVORA_TEXT(
        "console",
        "La même image sur le format B : la focale qui donne le même angle de champ sur la\n"
        "diagonale et le nombre d'ouverture qui donne la même profondeur de champ et le même flou\n"
        "d'arrière-plan, ceux du premier format multipliés par le rapport des diagonales (diag B "
        "/\n"
        "diag A), à la même distance de mise au point ; puis de même avec les entrées les plus\n"
        "proches des listes de la fenêtre pour B. Le cercle de confusion du format B suit la même\n"
        "règle que celui du premier format (un cercle imposé est multiplié par le rapport des\n"
        "diagonales).\n"),
    CALVORA_TEXT(
        "console",
        "Trois lignes, Appareil A (le premier format), B (l'équivalent exact) et B (listes) (les\n"
        "entrées les plus proches des listes des focales et des ouvertures), avec les champs :\n"
        "  Appareil     A, B ou B (listes)\n"
        "  Format       l'entrée du format, ou ses côtés\n"
        "  Focale, N    la focale et le nombre d'ouverture\n"
        "  Distance     la distance de mise au point\n"
        "  CercleConf   le cercle de confusion et sa règle\n"
        "  HyperFoc, DistMin, DistMax, Profondeur\n"
        "               l'hyperfocale, les limites et la profondeur de champ\n"
        "  Flou         la tache de flou d'un point de l'arrière-plan, mm (comme blur la calcule)\n"
        "  FlouFormat   ce flou en pourcentage du grand côté du format\n"
        "  Remarque     sur la dernière ligne, ce que changent les entrées des listes, en une "
        "phrase\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc equivalent --format 8 --focal 50 --aperture 2,8 --distance 3 --format-b "
        "7\n"),
    CALVORA_TEXT("planning", "Équivalence"),
    CALVORA_TEXT("planning",
                 "La même image avec un autre format : focale, ouverture et flou équivalents."),
    Run,
};

}  // namespace calvora
