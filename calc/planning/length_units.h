// Distances in metres or in feet: the planning tools compute in metres and read and write their
// distances in the unit chosen, the foot being 0.3048 m exactly.
#pragma once

#include <string>
#include <string_view>

#include "calc/extended/extended.h"
#include "calc/planning/report.h"

namespace calvora {

enum class Units {
  Metres,
  Feet,           // decimal feet, for scripts: "32,810 ft"
  FeetAndInches,  // as a photographer reads a scale: "12 ft 6 in"
};

inline constexpr Extended kMetresPerFoot = 0.3048_ext;

// A length in metres in `units` (feet for both feet). Throws CalcFault.
Extended InUnits(Extended metres, Units units);
// A length given in `units` in metres. Throws CalcFault.
Extended FromUnits(Extended value, Units units);

// A distance as the planning tools write it in `units`: in metres PlanningDistanceText; in feet
// by the same rule ("32,810 ft", "0,9843 ft"); in feet and inches to the inch from 2 ft
// ("12 ft 6 in", "2 ft 0 in"), to the tenth of an inch below ("1 ft 3,5 in", "7,9 in"), with two
// significant digits below an inch ("0,39 in") and in feet from 100 ft ("150 ft"); `significant`
// beyond 4 gives the inches that many digits. Empty when the conversion faults.
std::string LengthText(Extended metres, Units units, std::string_view separator, int significant);

// A sentence's pattern with its lengths written in `units`.
std::string SentenceText(const Figure& sentence, Units units, std::string_view separator);

// A cell's text in `units`: `text` itself in metres, else its figure's lengths written again.
std::string FigureText(const Figure& figure, const std::string& text, Units units,
                       std::string_view separator);

}  // namespace calvora
