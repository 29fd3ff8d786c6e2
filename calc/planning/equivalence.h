// `equivalent`: the same picture on another format. The focal length that gives the same angle
// of view on the diagonal and the f-number that gives the same depth of field and background
// blur are both the first format's, scaled by the ratio of the diagonals; the focus distance
// stays.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/extended/extended.h"
#include "calc/planning/background_blur.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"
#include "calc/tables.h"
#include "text/language.h"

namespace calvora {

struct LensSetup {
  Extended F, N;  // mm, f-number
};

// ((F × diag B) / diag A, (N × diag B) / diag A). Throws CalcFault.
LensSetup EquivalentSetup(const Camera& a, Extended N, const FormatChoice& b);

// The camera on format B with focal length F: its circle follows A's rule, an imposed circle
// scaled by the ratio of the diagonals as the others scale with the format.
Camera CameraOnFormat(const Camera& a, const FormatChoice& b, Extended F);

// The entry of `entries` nearest to `value` (the first of two as near).
const ValueEntry& NearestEntry(std::span<const ValueEntry> entries, Extended value);

// Three rows, A, B and B with the nearest entries of the window's lists: Appareil, Format,
// Focale, N, Distance, CercleConf, HyperFoc, DistMin, DistMax, Profondeur, Flou and FlouFormat
// (the blur disc of a point at `background`, mm and % of the format's long side), and Remarque,
// on the last row the differences of the lists' entries in a sentence. Throws PlanningError unless
// s is beyond A's focal length and B's (Distance) and `background` passes CheckBackground. The
// remark in `language`.
Report Equivalence(const Camera& a, Extended N, Extended s, FarDistance background,
                   const FormatChoice& b, std::string_view separator,
                   Language language = Language::French);

}  // namespace calvora
