// The camera every planning tool starts from: a format (an entry of the window's list or two
// typed sides), a focal length and a circle of confusion, imposed or computed as the window
// computes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/controls.h"
#include "calc/extended/extended.h"

namespace calvora {

struct FormatSides {
  Extended larg, haut;  // mm
};
// An entry of the format list with fixed sides (0 to FixedFormatCount() - 1), or two sides.
using FormatChoice = std::variant<int, FormatSides>;

// The number of format entries with fixed sides (the list's last entry takes typed sides).
int FixedFormatCount();

struct Camera {
  Extended F;                 // focal length, mm
  std::optional<Extended> c;  // circle of confusion, mm; empty when computing it faulted
};

// c is `imposed` when given; otherwise (diag × 0.03) / diag(24 x 36), the diagonal being the
// table's or √(L² + H²) of the typed sides.
Camera MakeCamera(const FormatChoice& format, Extended F, std::optional<Extended> imposed);

// c, or CalcFault when it could not be computed: the fields that need it stay empty.
Extended CircleOf(const Camera& camera);

// The window's current format, focal length and circle of confusion as the texts a planning
// tool starts from: the format's index (-1 when none is chosen), the other format's sides when
// that entry is chosen, the focal length (the chosen entry's number, or the typed one), and the
// imposed circle of confusion (empty while the window computes it).
struct WindowCamera {
  int format;
  std::string larg, haut, focal, coc;
};
WindowCamera CameraOfWindow(const Controls& controls, std::string_view separator);

// The entries of the aperture list: their texts and f-numbers, in the list's order.
struct ApertureEntry {
  std::string text;  // "F/5,6"
  Extended N;
};
const std::vector<ApertureEntry>& ApertureEntries();

}  // namespace calvora
