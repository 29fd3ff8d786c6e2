// `table`: the depth of field for each aperture, then each focus distance, in the order given.
#pragma once

#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// Fields N, Distance, HyperFoc, DistMin, DistMax, Profondeur; apertures are f-numbers, distances
// in metres. A row's hyperfocal distance and limits are empty where the window's would be.
Report DepthTable(const Camera& camera, const std::vector<Extended>& apertures,
                  const std::vector<Extended>& distances, std::string_view separator);

}  // namespace calvora
