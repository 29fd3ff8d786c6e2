// A planning result laid out on paper, as a PDF: a heading (the tool, then the camera and its
// circle of confusion), then tables, on A4 or on a wallet card of 85 x 55 mm folded in two (a
// sheet of 85 x 110 mm whose two halves are the card's faces). The type shrinks until the widest
// table fits across; a table that still does not fit is cut into groups of columns, each
// keeping the first; rows go on to the next face or page, under their headings again. Nothing
// is drawn outside a face's margins.
#pragma once

#include <string>
#include <vector>

#include "commands/pdf_fonts.h"

namespace calvora {

enum class Paper { A4, Card };

struct PrintedTable {
  std::vector<std::string> headings;           // UTF-8
  std::vector<std::vector<std::string>> rows;  // each cell's lines separated by "\n"
};

struct PrintedPage {
  std::string title;
  std::vector<std::string> lines;  // under the title: the camera, the circle, a legend
  std::vector<PrintedTable> tables;
};

// What a sheet holds, laid out: texts and lines in points from its bottom left corner, so that a
// PDF writer and a printer's painter draw the same page.
struct PrintedMark {
  enum class Kind { Text, Line } kind;
  double x, y;           // a text's baseline start; a line's one end
  std::string text;      // WinAnsi
  PdfFont font;          // of the text
  double size;           // of the text, points
  double x2, y2, width;  // a line's other end and thickness
  bool dashed;           // a line's
};

struct PrintedSheet {
  double width, height;  // points
  std::vector<PrintedMark> marks;
};

std::vector<PrintedSheet> LaidOutPage(const PrintedPage& page, Paper paper);

// The laid-out sheets as a PDF file.
std::string PrintedPdf(const PrintedPage& page, Paper paper);

}  // namespace calvora
