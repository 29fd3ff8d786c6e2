// calvora-calc table: the depth of field over apertures and focus distances.
#include "calc/planning/depth_table.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "commands/printed_report.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Computes the depth of field for each pairing of the given apertures and distances. Run reads
// both lists, DepthTable makes the rows, and WithCircle ends them with the circle if its rule
// calls for it. The help's example, with two apertures and two distances, gives four rows.
PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const std::vector<Extended> apertures =
      PositiveNumbers(options, OptionId::Aperture, in.separator);
  const std::vector<Extended> distances = PositiveLengths(options, OptionId::Distance, in);
  return {WithCircle(DepthTable(in.camera, apertures, distances, in.separator), in), {}};
}

}  // namespace

// By the help's formula, 50 mm at F/8 with a circle of 0.02 mm has its hyperfocal distance at 2500
// / (8000 x 0.02) = 15.625 m. The last member gives this command its own printed form,
// PrintedDepthTable, which the plan and photo commands do not set.
const PlanningCommand kTableCommand{
    Command::Table,
    "table",
    CALVORA_TEXT("console",
                 "La profondeur de champ pour chaque ouverture, puis chaque distance de mise au "
                 "point, dans\n"
                 "l'ordre donné, calculée comme la fenêtre la calcule.\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne par ouverture et par distance, avec les champs :\n"
        "  N           le nombre d'ouverture\n"
        "  Distance    la distance de mise au point\n"
        "  HyperFoc    l'hyperfocale (F x F) / ((N x 1000) x c)\n"
        "  DistMin     la limite proche de la netteté\n"
        "  DistMax     la limite éloignée, ou Infini\n"
        "  Profondeur  la profondeur de champ, < 1 mm, ou Infinie\n"
        "Les limites sont vides quand la distance n'est pas au-delà de la focale.\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc table --format 8 --focal 50 --aperture 8 --aperture 16 --distance 2 \\\n"
        "    --distance 5 --csv\n"),
    CALVORA_TEXT("planning", "Table de profondeur de champ"),
    CALVORA_TEXT(
        "planning",
        "La zone de netteté pour chaque ouverture, puis chaque distance de mise au point."),
    Run,
    PrintedDepthTable,
};

}  // namespace calvora
