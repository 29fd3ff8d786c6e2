// `bracket`: a focus stack from infinity down to a near limit, each shot's far limit meeting the
// previous shot's near limit; or between two limits, from the near one out, each shot's near
// limit meeting the previous shot's far limit.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/optics.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// The most shots a stack may take; a stack that needs more is refused.
inline constexpr int kMaxShots = 1000;

struct Shot {
  std::optional<Extended> s;        // metres; empty once a fault made the focus unknown
  std::optional<Sharpness> limits;  // empty when they could not be computed
};

// Without `far`: shot 1 focuses at Hf + f, the nearest focus whose far limit is infinite, and the
// stack ends with the first shot whose near limit is at most `near`.
// With `far`: shot 1's near limit is `near`; each focus is n × (Hf − f) / (Hf − n) for the near
// limit n it must reach, or Hf + f once n is at least (Hf + f) / 2, where that focus would lie
// beyond; the stack ends with the first shot whose far limit is at least `far`.
// Throws PlanningError when near is not beyond f (Near), far is not beyond near (Far), the
// hyperfocal distance is not beyond f (Aperture), or more than kMaxShots shots are needed (Near
// or Far). A fault ends the stack with the shot it empties.
std::vector<Shot> FocusStack(const Camera& camera, Extended N, Extended near,
                             std::optional<Extended> far, std::string_view separator);

// One row per shot: Vue, Distance, DistMin, DistMax, and with `far` Pas, the step from the
// previous focus in mm (empty for the first).
Report FocusBracket(const Camera& camera, Extended N, Extended near, std::optional<Extended> far,
                    std::string_view separator);

}  // namespace calvora
