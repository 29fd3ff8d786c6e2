// `plan`: from the wanted near and far limits of sharpness to the focus distance, the f-number
// that gives exactly these limits, the aperture to choose from the list, and the f-number at
// which diffraction starts to cost sharpness.
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/report.h"

namespace calvora {

// One row: Distance, N, Ouverture, HyperFoc, DistMin, DistMax, Profondeur, Nd, Avertissement.
// `far` empty: sharp to infinity. Throws PlanningError unless near > f (Near) and far > near
// (Far).
Report FocusPlan(const Camera& camera, Extended near, std::optional<Extended> far,
                 std::string_view separator);

}  // namespace calvora
