// Distance, far limit and depth-of-field texts.
#include "calc/sharpness_text.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"

namespace calvora {

namespace {

constexpr Extended kMinDepth = 0.001_ext;  // m

}  // namespace

std::string DistanceText(Extended metres, std::string_view separator) {
  return FormatFixed(metres, 4, 3, separator) + " m";
}

std::string FarLimitText(const Sharpness& limits, std::string_view separator,
                         DistanceWriter write) {
  return limits.bounded ? write(limits.far, separator) : "Infini";
}

std::string DepthText(const Sharpness& limits, std::string_view separator, DistanceWriter write) {
  if (!limits.bounded) return "Infinie";
  const Extended depth = Sub(limits.far, limits.near);
  return kMinDepth > depth ? "< 1 mm" : write(depth, separator);
}

}  // namespace calvora
