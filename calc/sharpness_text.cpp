// Distance, far limit and depth-of-field texts.
#include "calc/sharpness_text.h"

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// In metres. The comparison in DepthText is strict, so a depth of exactly 0.001 m still goes to
// the writer, while 0.0009 m gives "< 1 mm".
constexpr Extended kMinDepth = 0.001_ext;  // m

}  // namespace

std::string DistanceText(Extended metres, std::string_view separator) {
  return FormatFixed(metres, 4, 3, separator) + " m";
}

std::string FarLimitText(const Sharpness& limits, std::string_view separator, DistanceWriter write,
                         Language language) {
  // The language matters only for the unbounded word; a bounded limit is worded entirely by the
  // writer passed in.
  if (limits.bounded) return write(limits.far, separator);
  return std::string(Translated(language, "results", CALVORA_TEXT("results", "Infini")));
}

std::string DepthText(const Sharpness& limits, std::string_view separator, DistanceWriter write,
                      Language language) {
  // Tested before the subtraction, so an unbounded result never reads the far limit or risks its
  // overflow.
  if (!limits.bounded) {
    return std::string(Translated(language, "results", CALVORA_TEXT("results", "Infinie")));
  }
  const Extended depth = Sub(limits.far, limits.near);
  return kMinDepth > depth ? "< 1 mm" : write(depth, separator);
}

}  // namespace calvora
