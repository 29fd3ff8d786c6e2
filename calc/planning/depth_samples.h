// The figures the depth-of-field chart draws: for each aperture, its near and far limits at
// focus distances spread evenly on a logarithmic scale, computed in Extended as the window
// computes them; only their logarithms, the picture's coordinates, are doubles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"

namespace calvora {

// One point of a band, as decimal logarithms of metres: the focus distance and its two limits.
struct DepthSample {
  double s, near, far;  // far is infinite where the far limit is
};

struct DepthBand {
  std::string label;           // "F/8"
  std::optional<Extended> Hf;  // empty when it cannot be computed
  std::vector<DepthSample> samples;
};

struct DepthSamples {
  double lo, hi;   // the focus distances' range, as logarithms
  double nearest;  // the nearest limit of any band, at most lo
  std::vector<DepthBand> bands;
};

// Focus distances from `from` to `to`, metres, one band per aperture. Throws PlanningError unless
// to > from (To). A focus distance whose limits cannot be computed leaves a gap in its band.
DepthSamples SampleDepth(const Camera& camera, const std::vector<Extended>& apertures,
                         Extended from, Extended to, std::string_view separator);

}  // namespace calvora
