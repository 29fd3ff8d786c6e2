// The Extended nearest to a decimal text such as "-1.5e-3", in either representation of
// Extended: what tests compare computed values with.
#pragma once

#include <cstdlib>
#include <string>

#include "calc/extended/extended.h"

namespace calvora {

inline Extended NearestExtended(const std::string& text) {
#if CALVORA_SOFT_EXTENDED
  // A sign is no part of a literal's text.
  if (!text.empty() && text[0] == '-') return -SoftExtended::FromLiteralText(text.substr(1));
  return SoftExtended::FromLiteralText(text);
#else
  return std::strtold(text.c_str(), nullptr);  // glibc rounds to nearest, ties to even
#endif
}

}  // namespace calvora
