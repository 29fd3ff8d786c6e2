// The near limit, far limit and depth of field at one focus distance, as the window's boxes
// would show them: all three empty when the window's inner calculation would fail (a distance
// not beyond the focal length, or a fault).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/report.h"

namespace calvora {

// A distance as the planning tools write it: from 1 m on as the window does ("2,857 m"); below
// 1 m with four significant digits ("0,5000 m", "0,06012 m"), or `significant` digits (4 to
// 18), so that close macro distances do not read alike; below 0.0001 m in scientific form
// ("5E-5 m").
std::string PlanningDistanceText(Extended metres, std::string_view separator);
std::string PlanningDistanceText(Extended metres, std::string_view separator, int significant);
// The same rule for a length in another unit ("ft"): "32,810 ft", "0,9843 ft".
std::string PlanningLengthText(Extended value, std::string_view unit, std::string_view separator,
                               int significant);

// The least number of significant digits, from 4 to 18, with which PlanningDistanceText writes
// each two neighbours of `values` differently when their values differ (18 when none does).
int DigitsToTellApart(const std::vector<Extended>& values);

struct LimitTexts {
  std::string near, far, depth;
  std::vector<Figure> figures;  // near, far, depth; empty with the texts
};

LimitTexts LimitTextsAt(Extended Hf, Extended s, Extended f, std::string_view separator);

}  // namespace calvora
