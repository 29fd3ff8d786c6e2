// `bracket`: a focus stack from infinity down to a near limit, each shot's far limit meeting the
// previous shot's near limit.
#pragma once

#include <string_view>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// The most shots a stack may take; a stack that needs more is refused.
inline constexpr int kMaxShots = 1000;

// One row per shot: Vue, Distance, DistMin, DistMax. Shot 1 focuses at Hf + f, the nearest focus
// whose far limit is infinite; the stack ends with the first shot whose near limit is at most
// `near`. Throws InputError when near is not beyond f (Near), the hyperfocal distance is not
// beyond f (Aperture), or more than kMaxShots shots are needed (Near). A fault ends the stack
// with the row it empties.
Report FocusBracket(const Camera& camera, Extended N, Extended near, std::string_view separator);

}  // namespace calvora
