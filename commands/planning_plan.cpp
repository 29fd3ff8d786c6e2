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
  // Optional because the far limit may be infinity, for which there is no length to pass on.
  const std::optional<Extended> far = LengthOrInfinity(options, OptionId::Far, in);
  return {WithCircle(FocusPlan(in.camera, near, far, in.separator), in), {}};
}

}  // namespace

// When WithCircle adds CercleConf, it follows the fields this help lists. For a circle of 0.02 mm,
// Nd is 0.02 / (2.44 x 0.00055) = 14.9, so a chosen F/16 exceeds it.
const PlanningCommand kPlanCommand{
    Command::Plan,
    "plan",
    CALVORA_TEXT(
        "console",
        "Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P (ou à\n"
        "l'infini).\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne, avec les champs :\n"
        "  Distance       où mettre au point : ((2 x p) x P) / (p + P), ou 2 x p jusqu'à l'infini\n"
        "  N              le nombre d'ouverture qui donne exactement ces limites\n"
        "  Ouverture      la première ouverture de la liste (F/1 ... F/32) d'au moins N ; vide\n"
        "                 quand aucune ne suffit\n"
        "  HyperFoc, DistMin, DistMax, Profondeur\n"
        "                 l'hyperfocale, les limites et la profondeur de champ à Distance avec\n"
        "                 cette ouverture\n"
        "  Nd             le nombre d'ouverture auquel la tache d'Airy de la lumière verte (550 "
        "nm)\n"
        "                 égale le cercle de confusion : c / (2,44 x 0,00055)\n"
        "  Avertissement  diffraction quand l'ouverture choisie dépasse Nd, aucune-ouverture "
        "quand\n"
        "                 aucune ouverture ne suffit, vide sinon\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc plan --format 8 --focal 50 --near 2 --far 5\n"),
    CALVORA_TEXT("planning", "Mise au point et ouverture"),
    CALVORA_TEXT(
        "planning",
        "Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P."),
    Run,
};

}  // namespace calvora
