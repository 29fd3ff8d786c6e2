// The camera every planning tool starts from: a format (an entry of the window's list or two
// typed sides), a focal length and a circle of confusion chosen by one of its rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/extended/extended.h"
#include "calc/planning/circle_rule.h"
#include "text/language.h"

namespace calvora {

struct FormatSides {
  Extended larg, haut;  // mm
};
// An entry of the format list with fixed sides (0 to FixedFormatCount() - 1), or two sides.
using FormatChoice = std::variant<int, FormatSides>;

// The number of format entries with fixed sides (the list's last entry takes typed sides).
int FixedFormatCount();

// The format's diagonal: the table's, or √(L² + H²) of the typed sides, mm. Throws CalcFault.
Extended DiagonalOf(const FormatChoice& format);
// The format's sides: the table's, or the typed ones, mm.
FormatSides SidesOf(const FormatChoice& format);
// The format's long side: the table's, or the longer of the typed sides, mm.
Extended LongSideOf(const FormatChoice& format);
// The format as its list entry reads ("24 x 36 mm [35 mm]"), or "36 x 24 mm" for typed sides.
std::string FormatText(const FormatChoice& format, std::string_view separator);

struct Camera {
  Extended F;                 // focal length, mm
  std::optional<Extended> c;  // circle of confusion, mm; empty when computing it faulted
  FormatChoice format;
  CircleRule rule;
};

// c by `rule`: from the format, (diag × 0.03) / diag(24 x 36); imposed; or from a print or the
// pixels and the format's long side.
Camera MakeCamera(const FormatChoice& format, Extended F, const CircleRule& rule);

// c, or CalcFault when it could not be computed: the fields that need it stay empty.
Extended CircleOf(const Camera& camera);

// c with its rule in words (CircleText), or empty when it could not be computed.
std::string CircleAndRule(const Camera& camera, std::string_view separator,
                          Language language = Language::French);

}  // namespace calvora
