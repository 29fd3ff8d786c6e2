// Limit texts at one focus distance.
#include "calc/planning/limit_texts.h"

#include "calc/extended/checked_arith.h"
#include "calc/optics.h"
#include "calc/sharpness_text.h"

namespace calvora {

LimitTexts LimitTextsAt(Extended Hf, Extended s, Extended f, std::string_view separator) {
  if (!(s > f)) return {};
  try {
    const Sharpness limits = SharpnessAt(Hf, s, f);
    return {DistanceText(limits.near, separator), FarLimitText(limits, separator),
            DepthText(limits, separator)};
  } catch (const CalcFault&) {
    return {};
  }
}

}  // namespace calvora
