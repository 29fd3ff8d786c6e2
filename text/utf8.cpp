// UTF-8 checks: each character is decoded and refused when it is not the shortest form of a
// scalar value.
#include "text/utf8.h"

#include <cstddef>
#include <cstdint>

namespace calvora {
namespace {

// The length of the well-formed character that `data` starts with, or 0 when there is none.
std::size_t CharacterLength(std::string_view data) {
  const auto lead = static_cast<std::uint8_t>(data[0]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (data.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(data[k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view data) {
  while (!data.empty()) {
    const std::size_t length = CharacterLength(data);
    if (length == 0) return false;
    data.remove_prefix(length);
  }
  return true;
}

bool IsOneCharacter(std::string_view data) {
  return !data.empty() && CharacterLength(data) == data.size();
}

}  // namespace calvora
