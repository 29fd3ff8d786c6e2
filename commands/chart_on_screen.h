// The chart as a screen shows it. Each aperture's band lies inside those of the apertures after
// it in N: translucent, they would mix into colours the legend does not give. Opaque, widest
// first and under the grid, each place shows the band of the widest aperture sharp there.
#pragma once

#include <string>
#include <string_view>

namespace calvora {

// `svg` as the chart command writes it, each translucent fill made the opaque colour it gives
// over white ("rgb(r, g, b)"), the bands (its polygons) moved after the background, widest
// first. Any other SVG comes back with only its translucent fills made opaque.
std::string ChartOnScreen(std::string_view svg);

}  // namespace calvora
