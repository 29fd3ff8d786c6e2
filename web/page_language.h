// The language the page names by its tag ("fr", "en"): French for any other.
#pragma once

#include <string_view>

#include "text/language.h"

namespace calvora {

inline Language PageLanguage(std::string_view tag) {
  return LanguageOfTag(tag).value_or(Language::French);
}

}  // namespace calvora
