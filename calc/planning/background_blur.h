// `blur`: the diameter on the sensor of the blur disc of a point in front of or behind the focus
// distance, for each aperture and distance.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// A distance in metres, or infinity when empty.
using FarDistance = std::optional<Extended>;

// The blur disc of a point at d when focused at s, mm: (F × F × |d − s|) / (((N × (s − f)) ×
// 1000) × d), and (F × F) / ((N × (s − f)) × 1000) at infinity; F in mm, s, d and f = F / 1000
// in m. Throws CalcFault.
Extended BlurDisc(Extended F, Extended N, Extended s, FarDistance d);

// A blur disc b (mm) as the tools write it: "0,123 mm", and as a percentage of the format's long
// side, "0,342 %". Throws CalcFault.
struct BlurTexts {
  std::string mm, percent;
  Extended percentValue;
};
BlurTexts BlurTextsOf(Extended b, const FormatChoice& format, std::string_view separator);

// The distance d as the tools write it: its distance text, or "Infini".
std::string FarDistanceText(FarDistance d, std::string_view separator);
Figure FarDistanceFigure(FarDistance d);

// Refuses a distance d that is not beyond the focal length f (Background) or that is the focus
// distance s, where there is no blur to compare (Background).
void CheckBackground(FarDistance d, Extended s, Extended f, std::string_view separator);

// One row per aperture, then distance: N, Distance (s), Plan (d), Flou (mm), FlouFormat (% of
// the format's long side), FlouCercles (the blur over the circle of confusion), Zone (whether d
// is within the depth of field, in a sentence), CercleConf (the circle with its rule). Throws
// PlanningError unless s is beyond f (Distance) and each d passes CheckBackground.
Report BackgroundBlur(const Camera& camera, const std::vector<Extended>& apertures, Extended s,
                      const std::vector<FarDistance>& distances, std::string_view separator);

}  // namespace calvora
