// calvora-calc hyper: the hyperfocal card over focal lengths and apertures.
#include "calc/planning/hyperfocal_card.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "commands/printed_report.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Reads two lists, focal lengths and apertures, and has HyperfocalCard combine them using the
// camera from the shared inputs. No distance is read, since the card focuses at the hyperfocal
// distance itself.
PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  // Reads the whole list of focal lengths, because the focal length that ReadCommonInputs puts in
  // a camera is only the first one given.
  const std::vector<Extended> focals = PositiveNumbers(options, OptionId::Focal, in.separator);
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  return {WithCircle(HyperfocalCard(in.camera, focals, apertures, in.separator), in), {}};
}

}  // namespace

const PlanningCommand kHyperCommand{
    Command::Hyper,
    "hyper",
    CALVORA_TEXT(
        "console",
        "La carte hyperfocale : pour chaque focale, puis chaque ouverture, dans l'ordre donné,\n"
        "l'hyperfocale et la limite proche de la netteté quand on y met au point, calculées comme\n"
        "la commande table les calcule.\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne par focale et par ouverture, avec les champs :\n"
        "  Focale      la focale\n"
        "  N           le nombre d'ouverture\n"
        "  HyperFoc    l'hyperfocale (F x F) / ((N x 1000) x c)\n"
        "  DistMin     la limite proche de la netteté, mise au point faite à HyperFoc\n"
        "La limite proche est vide quand l'hyperfocale n'est pas au-delà de la focale.\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc hyper --format 8 --focal 24 --focal 50 --aperture 8 --aperture 16\n"),
    CALVORA_TEXT("planning", "Carte hyperfocale"),
    CALVORA_TEXT("planning",
                 "L'hyperfocale pour chaque focale et chaque ouverture, et d'où la netteté "
                 "commence quand on "
                 "y met au point."),
    Run,
    PrintedHyperfocalCard,
};

}  // namespace calvora
