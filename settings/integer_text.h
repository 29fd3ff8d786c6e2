// The integer conversion of the settings file's index lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calvora {

// Leading blanks (space only) are skipped. Then either a decimal integer (optional sign, digits,
// -2147483648..2147483647) or a hexadecimal one (prefix "$", "x", "X", "0x" or "0X", hex digits,
// no sign, at most 0xFFFFFFFF taken as a 32-bit pattern), and nothing after it.
//   "8", " 8", "+8", "008", "$8", "0x8", "X8" -> 8        "$FFFFFFFF" -> -1
//   no value: "", "  ", "8 ", "- 8", "-$8", "$", "0x", "2147483648", "$100000000", "\t8"
std::optional<std::int32_t> ReadInteger(std::string_view text);

}  // namespace calvora
