// calvora-calc bracket: a focus stack from infinity down to a near limit, or between two limits.
#include <optional>

#include "calc/planning/focus_bracket.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Reads one aperture, a near limit that must be given and a far limit that may be left out, then
// has FocusBracket build the series. Both limits are already in metres when they get there,
// whatever --units says, and the first refused option throws before any view is computed.
PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const Extended N =
      PositiveNumber(OptionId::Aperture, Required(options, OptionId::Aperture), in.separator);
  const Extended near = PositiveLength(options, OptionId::Near, in);
  // Empty when --far is absent or is "inf" or "none", so all three ask for the same series, the
  // one that starts at infinity. A length here selects the series that climbs from the near limit
  // instead.
  const std::optional<Extended> far = LengthOrInfinity(options, OptionId::Far, in);
  return {WithCircle(FocusBracket(in.camera, N, near, far, in.separator), in), {}};
}

}  // namespace

// A worked case of the help's formula for --far: with H = 10 m, f = 0.1 m and a near limit p' = 2
// m, the view focuses at 2 x 9.9 / 8 = 2.475 m. The switch to H + f leaves no jump: at p' = (H +
// f) / 2 = 5.05 m the formula itself gives 5.05 x 9.9 / 4.95 = 10.1 m, which is H + f.
const PlanningCommand kBracketCommand{
    Command::Bracket,
    "bracket",
    CALVORA_TEXT(
        "console",
        "Les vues d'un empilement de mises au point, nettes ensemble de l'infini jusqu'à p. La vue "
        "1\n"
        "met au point à l'hyperfocale plus la focale, la mise au point la plus proche dont la "
        "limite\n"
        "éloignée est infinie ; la limite éloignée de chaque vue suivante tombe sur la limite "
        "proche\n"
        "de la précédente.\n"
        "Avec --far P, la série va au contraire de p à P : la limite proche de la vue 1 est p, "
        "celle\n"
        "de chaque vue suivante tombe sur la limite éloignée de la précédente, à p' x (H - f) / (H "
        "- p')\n"
        "pour la limite proche p' (ou à H + f dès que p' vaut au moins (H + f) / 2), et la série\n"
        "finit à la première vue dont la limite éloignée atteint P.\n"),
    CALVORA_TEXT(
        "console",
        "Une ligne par vue, avec les champs :\n"
        "  Vue        le numéro de la vue\n"
        "  Distance   où elle met au point\n"
        "  DistMin    sa limite proche ; celle de la dernière vue est au plus p (celle de la\n"
        "             première est p avec --far)\n"
        "  DistMax    sa limite éloignée, ou Infini\n"
        "  Pas        avec --far seulement : le pas depuis la mise au point de la vue précédente,\n"
        "             mm, de combien avancer un rail de mise au point (vide pour la première vue)\n"
        "Une série de plus de 1000 vues est refusée.\n"
        "\n"
        "Exemple :\n"
        "  calvora-calc bracket --format 8 --focal 100 --aperture 8 --near 2\n"),
    CALVORA_TEXT("planning", "Série pour l'empilement de mises au point"),
    CALVORA_TEXT("planning",
                 "Les vues qui, ensemble, sont nettes de l'infini jusqu'à p, ou de p à P."),
    Run,
};

}  // namespace calvora
