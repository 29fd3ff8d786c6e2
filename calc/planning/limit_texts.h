// The near limit, far limit and depth of field at one focus distance, as the window's boxes
// would show them: all three empty when the window's inner calculation would fail (a distance
// not beyond the focal length, or a fault).
#pragma once

#include <string>
#include <string_view>

#include "calc/extended/extended.h"

namespace calvora {

struct LimitTexts {
  std::string near, far, depth;
};

LimitTexts LimitTextsAt(Extended Hf, Extended s, Extended f, std::string_view separator);

}  // namespace calvora
