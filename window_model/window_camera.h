// The window's current format, focal length and circle of confusion as the texts the planning
// forms start from, on the page and in the Planification window.
#pragma once

#include <string>
#include <string_view>

#include "window_model/controls.h"

namespace calvora {

// The format's index (-1 when none is chosen), the other format's sides when that entry is
// chosen, the focal length (the chosen entry's number, or the typed one), and the imposed circle
// of confusion (empty while the window computes it).
struct WindowCamera {
  int format;
  std::string larg, haut, focal, coc;
};
WindowCamera CameraOfWindow(const Controls& controls, std::string_view separator);

}  // namespace calvora
