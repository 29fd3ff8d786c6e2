// `table`: the depth of field for each aperture, then each focus distance, in the order given.
#pragma once

#include <optional>
#include <string>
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

// A focus distance in metres, or infinity.
struct Focus {
  Extended metres;
  bool infinite = false;
};

// A table row's texts after N and Distance, for the focal length F (mm), the f-number N and the
// circle c (mm): HyperFoc, then DistMin, DistMax and Profondeur at `s`. At infinity the near limit
// is the hyperfocal distance and the far one unbounded; without `s` the limits stay empty, as they
// all do where the window's would.
struct DepthTexts {
  std::string hyperfocal, near, far, depth;
  std::vector<Figure> figures;  // what each of them stands for; empty with the texts
};
DepthTexts DepthAt(Extended F, Extended N, Extended c, const std::optional<Focus>& s,
                   std::string_view separator);

// A focus distance as the table writes it: PlanningDistanceText, or "Infini".
std::string FocusText(const Focus& s, std::string_view separator);

}  // namespace calvora
