// Texts with slots: "{0}", "{1}"... each stand for a value given beside the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvora {

// `text` with each "{k}" replaced by values[k]; a slot without its value stays as it is.
std::string Filled(std::string_view text, const std::vector<std::string>& values);

}  // namespace calvora
