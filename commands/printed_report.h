// The planning results that print: the depth-of-field table as its rows, and the hyperfocal card
// as a grid of focal lengths by apertures; each headed by the tool, the camera and the circle of
// confusion, its distances in feet and inches when the inputs are in feet.
#pragma once

#include <string_view>

#include "calc/planning/report.h"
#include "commands/planning_options.h"
#include "commands/printed_page.h"

namespace calvora {

// `table`'s rows under their French headings, for the focal length of `in`.
PrintedPage PrintedDepthTable(const Report& report, const CommonInputs& in);

// `hyper`'s rows as a card: a row per focal length, a column per aperture, in each cell the
// hyperfocal distance over the near limit when focused there.
PrintedPage PrintedHyperfocalCard(const Report& report, const CommonInputs& in);

}  // namespace calvora
