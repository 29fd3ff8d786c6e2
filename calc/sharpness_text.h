// The texts of distances and of the limits of sharpness, as the window's result boxes show them.
#pragma once

#include <string>
#include <string_view>

#include "calc/extended/extended.h"
#include "calc/optics.h"
#include "text/language.h"

namespace calvora {

// fixed(x; 4 significant digits, 3 decimals), then " m": "14,880 m", "3,609E4 m".
std::string DistanceText(Extended metres, std::string_view separator);

// How a distance is written: DistanceText for the window's boxes; the planning tools write
// distances under 1 m with more decimals.
using DistanceWriter = std::string (*)(Extended metres, std::string_view separator);

// The far limit's text, or "Infini" ("Infinity") when it is unbounded.
std::string FarLimitText(const Sharpness& limits, std::string_view separator,
                         DistanceWriter write = DistanceText, Language language = Language::French);
// The depth of field P − p: its distance text, "< 1 mm" below 0.001 m, or "Infinie" ("Infinite")
// when the far limit is unbounded. The subtraction is checked: an overflow throws CalcFault.
std::string DepthText(const Sharpness& limits, std::string_view separator,
                      DistanceWriter write = DistanceText, Language language = Language::French);

}  // namespace calvora
