// Checking UTF-8: whole texts, and texts that must be exactly one character.
#pragma once

#include <string_view>

namespace calvora {

// True when `data` is well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view data);
// True when `data` is exactly one well-formed UTF-8 encoded character.
bool IsOneCharacter(std::string_view data);

}  // namespace calvora
