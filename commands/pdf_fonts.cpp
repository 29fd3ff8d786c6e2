// Helvetica's and Helvetica-Bold's published advance widths (thousandths of the font size) for
// WinAnsiEncoding's codes 32 to 255, 0 for the codes it leaves undefined.
#include "commands/pdf_fonts.h"

#include <cstddef>
#include <cstdint>

namespace calvora {

namespace {

// Code c is at index c - 32: 'A', code 65, is at index 33, 667. An entry added or dropped shifts
// the widths of all the codes after it.
constexpr std::uint16_t kRegular[224] = {
    278,  278, 355, 556, 556,  889, 667, 191, 333, 333, 389, 584,  278, 333,  278,  278,  556, 556,
    556,  556, 556, 556, 556,  556, 556, 556, 278, 278, 584, 584,  584, 556,  1015, 667,  667, 722,
    722,  667, 611, 778, 722,  278, 500, 667, 556, 833, 722, 778,  667, 778,  722,  667,  611, 722,
    667,  944, 667, 667, 611,  278, 278, 278, 333, 556, 333, 556,  556, 500,  556,  556,  278, 556,
    556,  222, 222, 500, 222,  833, 556, 556, 556, 556, 333, 500,  278, 556,  500,  722,  500, 500,
    500,  334, 260, 334, 333,  0,   556, 0,   222, 556, 333, 1000, 556, 556,  333,  1000, 667, 333,
    1000, 0,   611, 0,   0,    222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500,  333,  944, 0,
    500,  667, 278, 333, 556,  556, 556, 556, 260, 556, 333, 737,  370, 556,  584,  333,  737, 333,
    400,  584, 333, 333, 333,  578, 537, 278, 333, 333, 365, 556,  834, 834,  834,  611,  667, 667,
    667,  667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278,  278, 278,  722,  722,  778, 778,
    778,  778, 778, 584, 778,  722, 722, 722, 722, 667, 667, 611,  556, 556,  556,  556,  556, 556,
    889,  500, 556, 556, 556,  556, 278, 278, 278, 278, 556, 556,  556, 556,  556,  556,  556, 584,
    611,  556, 556, 556, 556,  500, 556, 500,
};

// Laid out as kRegular is, since TextWidth reads either table with the same index; 'A' is 722
// here.
constexpr std::uint16_t kBold[224] = {
    278,  333, 474, 556, 556,  889, 722, 238, 333, 333, 389, 584,  278, 333,  278, 278,  556, 556,
    556,  556, 556, 556, 556,  556, 556, 556, 333, 333, 584, 584,  584, 611,  975, 722,  722, 722,
    722,  667, 611, 778, 722,  278, 556, 722, 611, 833, 722, 778,  667, 778,  722, 667,  611, 722,
    667,  944, 667, 667, 611,  333, 278, 333, 333, 556, 333, 556,  611, 556,  611, 556,  333, 611,
    611,  278, 278, 556, 278,  889, 611, 611, 611, 611, 389, 556,  333, 611,  556, 778,  556, 556,
    500,  389, 280, 389, 333,  0,   556, 0,   278, 556, 500, 1000, 556, 556,  333, 1000, 667, 333,
    1000, 0,   611, 0,   0,    278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333,  944, 0,
    500,  667, 278, 333, 556,  556, 556, 556, 280, 556, 333, 737,  370, 556,  584, 333,  737, 333,
    400,  584, 333, 333, 333,  611, 556, 278, 333, 333, 365, 556,  834, 834,  834, 611,  722, 722,
    722,  722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278,  278, 278,  722, 722,  778, 778,
    778,  778, 778, 584, 778,  722, 722, 722, 722, 667, 667, 611,  556, 556,  556, 556,  556, 556,
    889,  556, 556, 556, 556,  556, 278, 278, 278, 278, 611, 611,  611, 611,  611, 611,  611, 584,
    611,  611, 611, 611, 611,  556, 611, 556,
};

// The characters WinAnsiEncoding places at 128 to 159, where Latin-1 has control codes.
constexpr char32_t kWinAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Printable ASCII and 0xA0 to 0xFF have the same code in Unicode and in WinAnsi, so they pass
// unchanged. The rest is looked up in kWinAnsiHigh, and what is not found there becomes '?'.
char WinAnsiByte(char32_t c) {
  // A line break stays, for the layout to break at.
  if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF) || c == '\n') {
    return static_cast<char>(c);
  }
  for (std::size_t k = 0; k < 32; ++k) {
    // The position in the table gives the byte: U+20AC is at 0, so 0x80. The test on c keeps a
    // null character from matching the zeros that mark undefined codes.
    if (kWinAnsiHigh[k] == c && c != 0) return static_cast<char>(0x80 + k);
  }
  // The narrow no-break space, which WinAnsi lacks, becomes an ordinary space rather than '?'. The
  // layout may then break a line there.
  return c == 0x202F || c == 0x00A0 ? ' ' : '?';
}

}  // namespace

// Decodes one character at a time and writes one byte for each, so the result's length is the
// number of characters decoded.
std::string WinAnsi(std::string_view utf8) {
  std::string out;
  for (std::size_t k = 0; k < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[k]);
    // The lead byte tells the length. A continuation byte met on its own counts as one character
    // of its own value, so malformed input still moves forward.
    const int length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 82 AC starts at 2, then becomes 0x82, then 0x20AC.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    // The bound on k + i stops a sequence cut short by the end of the text from reading past it; k
    // then passes the end and the outer loop finishes.
    for (int i = 1; i < length && k + static_cast<std::size_t>(i) < utf8.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[k + static_cast<std::size_t>(i)]) & 0x3F);
    }
    out += WinAnsiByte(c);
    k += static_cast<std::size_t>(length);
  }
  return out;
}

// Undoes WinAnsi for the characters the encoding holds; one already replaced by '?' stays '?'.
std::string Utf8FromWinAnsi(std::string_view winAnsi) {
  std::string out;
  for (const char ch : winAnsi) {
    const auto code = static_cast<unsigned char>(ch);
    // Only 0x80 to 0x9F need the table; the other codes are their own Unicode values.
    const char32_t c = code >= 0x80 && code < 0xA0 ? kWinAnsiHigh[code - 0x80] : code;
    // Zero stands for a code the encoding leaves undefined, and a null byte is treated the same
    // way.
    if (c == 0) {
      out += '?';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes, for 0x80 to 0x7FF: 0xE9 gives C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three bytes are enough, as the table's highest value is 0x2122.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Sums the advance widths without kerning, in thousandths of the font size: "A" in the regular
// font at 10 points is 667 * 10 / 1000 = 6.67 points.
double TextWidth(std::string_view winAnsi, PdfFont font, double size) {
  const std::uint16_t* widths = font == PdfFont::Bold ? kBold : kRegular;
  double units = 0;
  for (const char ch : winAnsi) {
    const auto code = static_cast<unsigned char>(ch);
    // Codes below 32 have no entry and count for nothing. A line break therefore adds no width,
    // and text holding one is measured as if its lines were joined: split it first.
    units += code >= 32 ? widths[code - 32] : 0;
  }
  return units * size / 1000;
}

}  // namespace calvora
