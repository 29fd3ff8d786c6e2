// Code page 1252 and Symbol tables, and the UTF-8 encoder.
#include "help/rtf/charsets.h"

namespace calvora::rtf {

// Maps single bytes to Unicode code points and writes code points out as UTF-8. Both byte tables
// answer for every byte value, FromSymbol by falling back to FromCp1252, so their results can go
// straight to AppendUtf8. Byte 0x80, for example, reads kHigh[0], U+20AC, and is appended as E2 82
// AC.
char32_t FromCp1252(std::uint8_t byte) {
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
  };
  // Outside 80-9F the code page agrees with Unicode's first 256 code points, so the byte is its
  // own answer.
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

char32_t FromSymbol(std::uint8_t byte) {
  switch (byte) {
    case 0xB7:
      return 0x2022;  // bullet
    case 0xA7:
      return 0x2663;  // club
    case 0xA8:
      return 0x2666;  // diamond
    case 0xB4:
      return 0x00D7;  // multiplication sign
    case 0xB8:
      return 0x00F7;  // division sign
    case 0xD7:
      return 0x22C5;  // dot operator
    case 0xAE:
      return 0x2192;  // rightwards arrow
    case 0xB0:
      return 0x00B0;  // degree
    case 0xB1:
      return 0x00B1;  // plus-minus
    default:
      return FromCp1252(byte);
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  // Replaced before the length is chosen, so the last branch never needs more than four bytes.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace calvora::rtf
