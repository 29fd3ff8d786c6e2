// `chart`: an SVG picture of the near and far limits of sharpness against the focus distance,
// both axes logarithmic: one shaded band per aperture between its limits, clipped at the top
// where the far limit is unbounded, the line where the limit equals the focus distance, and
// each aperture's hyperfocal distance; texts in French, numbers with the separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/length_units.h"
#include "text/language.h"

namespace calvora {

// Focus distances from `from` to `to`, metres. Throws PlanningError unless to > from (To). In
// feet, both axes are in feet and the legend's distances in `units`. Its words in `language`.
std::string DepthChart(const Camera& camera, const std::vector<Extended>& apertures, Extended from,
                       Extended to, std::string_view separator, Units units = Units::Metres,
                       Language language = Language::French);

}  // namespace calvora
