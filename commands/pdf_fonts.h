// The two standard Type 1 fonts the printed pages use, Helvetica and Helvetica-Bold, which every
// PDF reader has: their widths, to lay text out, and the WinAnsi bytes a PDF writes them in.
#pragma once

#include <string>
#include <string_view>

namespace calvora {

enum class PdfFont { Regular, Bold };

// `utf8` in WinAnsiEncoding: a character it does not hold becomes '?'; line breaks stay.
std::string WinAnsi(std::string_view utf8);

// WinAnsi text back in UTF-8, for a painter that draws Unicode.
std::string Utf8FromWinAnsi(std::string_view winAnsi);

// The width of WinAnsi text at `size` points.
double TextWidth(std::string_view winAnsi, PdfFont font, double size);

}  // namespace calvora
