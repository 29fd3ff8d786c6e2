// calvora-calc equivalent: the same picture on another format.
#include <optional>

#include "calc/planning/equivalence.h"
#include "commands/planning_command.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

PlanningOutput Run(const ParsedOptions& options, const CommonInputs& in) {
  const FormatChoice b = ReadFormat(options, OptionId::FormatB, OptionId::SizeB,
                                    MessageId::FormatBOrSizeB, in.separator);
  const Extended N =
      PositiveNumber(OptionId::Aperture, Required(options, OptionId::Aperture), in.separator);
  const Extended s = PositiveLength(options, OptionId::Distance, in);
  const std::optional<Extended> background = LengthOrInfinity(options, OptionId::Background, in);
  return {Equivalence(in.camera, N, s, background, b, in.separator, in.language), {}};
}

}  // namespace

const PlanningCommand kEquivalentCommand{
    Command::Equivalent,
    "equivalent",
    "The same picture on format B: the focal length giving the same angle of view on the\n"
    "diagonal and the f-number giving the same depth of field and background blur, both the\n"
    "first format's scaled by the ratio of the diagonals (diag B / diag A), at the same focus\n"
    "distance; then the same with the nearest entries of the window's lists for B. Format B's\n"
    "circle of confusion follows the same rule as the first format's (an imposed one is scaled\n"
    "by the ratio of the diagonals).\n",
    "Three rows, Appareil A (the first format), B (the exact equivalent) and B (listes) (the\n"
    "nearest entries of the focal length and aperture lists), with the fields:\n"
    "  Appareil     A, B or B (listes)\n"
    "  Format       the format's entry, or its sides\n"
    "  Focale, N    the focal length and f-number\n"
    "  Distance     the focus distance\n"
    "  CercleConf   the circle of confusion and its rule\n"
    "  HyperFoc, DistMin, DistMax, Profondeur\n"
    "               the hyperfocal distance, the limits and the depth of field\n"
    "  Flou         the blur disc of a point of the background, mm (as blur computes it)\n"
    "  FlouFormat   that blur as a percentage of the format's long side\n"
    "  Remarque     on the last row, what the lists' entries change, in a sentence\n\n"
    "Example:\n"
    "  calvora-calc equivalent --format 8 --focal 50 --aperture 2,8 --distance 3 --format-b 7\n",
    CALVORA_TEXT("planning", "Équivalence"),
    CALVORA_TEXT("planning",
                 "La même image avec un autre format : focale, ouverture et flou équivalents."),
    Run,
};

}  // namespace calvora
