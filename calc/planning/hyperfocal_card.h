// `hyper`: the hyperfocal card a photographer carries, the hyperfocal distance for each focal
// length and aperture with the near limit of sharpness when focused there.
#pragma once

#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// One row per focal length (mm), then aperture, in the order given: Focale, N, HyperFoc and
// DistMin, the near limit at a focus on the hyperfocal distance, both as `table` computes them
// (empty where its row at that distance would be).
Report HyperfocalCard(const Camera& camera, const std::vector<Extended>& focals,
                      const std::vector<Extended>& apertures, std::string_view separator);

}  // namespace calvora
