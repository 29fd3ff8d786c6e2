// The values a row of the photo command stands for, as the calculator's inputs take them.
#pragma once

#include <cstddef>

#include "calc/planning/report.h"
#include "window_model/photo_choice.h"

namespace calvora {

// Row `row` of the photo command's `report`: its sides, focal length, aperture and distance
// where the row has them (none for a photo that could not be read).
ShotValues ShotOfRow(const Report& report, std::size_t row);

}  // namespace calvora
