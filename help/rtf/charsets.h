// Byte-to-Unicode tables for the character sets rich text uses here, and UTF-8 output.
#pragma once

#include <cstdint>
#include <string>

namespace calvora::rtf {

// Windows code page 1252. The five bytes it leaves undefined map to the C1 control of the same
// value, as the system's own conversion does, so that no byte is lost.
char32_t FromCp1252(std::uint8_t byte);

// The Symbol font's encoding, for the characters documents use as bullets and signs; other
// bytes fall back to code page 1252.
char32_t FromSymbol(std::uint8_t byte);

// Appends `c` in UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace calvora::rtf
