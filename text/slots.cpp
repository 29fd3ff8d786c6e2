/*
 * Fills numbered slots in one pass and copies the rest as it is; inserted values are not scanned
 * again, so "{1}" inside a value stays as written.
 */
#include "text/slots.h"

#include <cstddef>

namespace calvora {

std::string Filled(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool slot = text[k] == '{' && k + 2 < text.size() && text[k + 2] == '}' &&
                      text[k + 1] >= '0' && text[k + 1] <= '9';
    const auto index = slot ? static_cast<std::size_t>(text[k + 1] - '0') : values.size();
    if (index < values.size()) {
      out += values[index];
      k += 2;
    } else {
      out += text[k];
    }
  }
  return out;
}

}  // namespace calvora
