// A small PDF writer: pages of a given size holding text in the standard Helvetica fonts and
// thin lines, black on white, written as a PDF 1.4 file any reader opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/pdf_fonts.h"

namespace calvora {

inline constexpr double kPointsPerMm = 72.0 / 25.4;
// A dashed line's dashes and gaps, points.
inline constexpr double kDashPoints = 2;

class PdfDocument {
 public:
  // A new page `width` by `height` points; what follows is drawn on it.
  void AddPage(double width, double height);
  // WinAnsi text whose baseline starts at (x, y), points from the page's bottom left corner.
  void Text(double x, double y, std::string_view winAnsi, PdfFont font, double size);
  // A line `width` points thick, dashed or not.
  void Line(double x1, double y1, double x2, double y2, double width, bool dashed = false);
  // The whole file.
  std::string Bytes() const;

 private:
  struct Page {
    double width, height;
    std::string content;
  };
  std::vector<Page> pages_;
};

}  // namespace calvora
