// Laying out the printed page.
#include "commands/printed_page.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "commands/pdf_document.h"

namespace calvora {

namespace {

// Records the marks of each sheet as they are drawn.
class Sheets {
 public:
  // Has to come before any Text or Line, which write to the last sheet; Layout sees to it when it
  // is constructed.
  void AddPage(double width, double height) { sheets_.push_back({width, height, {}}); }
  void Text(double x, double y, std::string text, PdfFont font, double size) {
    sheets_.back().marks.push_back(
        {PrintedMark::Kind::Text, x, y, std::move(text), font, size, 0, 0, 0, false});
  }
  void Line(double x1, double y1, double x2, double y2, double width, bool dashed = false) {
    sheets_.back().marks.push_back(
        {PrintedMark::Kind::Line, x1, y1, {}, PdfFont::Regular, 0, x2, y2, width, dashed});
  }
  // Empties the recorder, so it is called once the drawing is done.
  std::vector<PrintedSheet> Taken() { return std::move(sheets_); }

 private:
  std::vector<PrintedSheet> sheets_;
};

struct Sheet {
  double width, height;       // points
  int faces;                  // one above the other, each height / faces tall
  double margin;              // inside each face
  double type, title, least;  // the type's size, the title's, and the smallest the type shrinks to
};

constexpr Sheet kA4{595.28, 841.89, 1, 40, 10, 14, 6};
// A sheet of 85 x 110 mm with two faces of 85 x 55 mm, one above the other; the margins leave 49
// mm of height on each.
constexpr Sheet kCard{85 * kPointsPerMm, 110 * kPointsPerMm, 2, 3 * kPointsPerMm, 6.5, 7.5, 4};

constexpr double kLeading = 1.25;  // line height over type size
constexpr double kRule = 0.4;      // points

// Keeps empty parts, so an empty text gives one empty part and a cell always has at least one
// line.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(by, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// `text` (WinAnsi) in lines no wider than `width`, broken at blanks; a word wider than `width`
// is cut where it must be.
std::vector<std::string> Wrapped(const std::string& text, PdfFont font, double size, double width) {
  // Starts with one empty line so that back() is valid from the first word on.
  std::vector<std::string> lines{""};
  for (const std::string& word : Split(text, ' ')) {
    const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
    // An empty line takes the word whatever its width; the loop below then cuts it.
    if (TextWidth(joined, font, size) <= width || lines.back().empty()) {
      lines.back() = joined;
    } else {
      lines.push_back(word);
    }
    // Cuts off the longest beginning that fits, at least one character, and carries the rest to a
    // new line. The size test ends the loop when even a single character is too wide. Cutting
    // between bytes is sound because WinAnsi has one byte per character.
    while (TextWidth(lines.back(), font, size) > width && lines.back().size() > 1) {
      std::size_t keep = lines.back().size() - 1;
      while (keep > 1 && TextWidth(lines.back().substr(0, keep), font, size) > width) --keep;
      const std::string rest = lines.back().substr(keep);
      lines.back().resize(keep);
      lines.push_back(rest);
    }
  }
  return lines;
}

// Proportional to the type, so that the gaps shrink with it: 8 points at size 10.
double Padding(double size) {
  return size * 0.8;
}

// The columns' widths at `size`: each its widest cell line or heading word, and its padding.
std::vector<double> Widths(const PrintedTable& table, double size) {
  std::vector<double> widths(table.headings.size(), 0);
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // Headings count by their widest word because Table wraps them at blanks; cells count by whole
    // lines because they are broken only at their own line feeds.
    for (const std::string& word : Split(table.headings[k], ' ')) {
      widths[k] = std::max(widths[k], TextWidth(word, PdfFont::Bold, size));
    }
    for (const auto& row : table.rows) {
      for (const std::string& line : Split(row[k], '\n')) {
        widths[k] = std::max(widths[k], TextWidth(line, PdfFont::Regular, size));
      }
    }
    widths[k] += Padding(size);
  }
  return widths;
}

double Sum(const std::vector<double>& widths) {
  double sum = 0;
  for (const double w : widths) sum += w;
  return sum;
}

// The table's columns from `first` to `last` (excluded), after its first.
PrintedTable Columns(const PrintedTable& table, std::size_t first, std::size_t last) {
  // Each part repeats the table's first column, so that its rows can still be told apart.
  PrintedTable part{{table.headings[0]}, {}};
  part.headings.insert(part.headings.end(), table.headings.begin() + static_cast<long>(first),
                       table.headings.begin() + static_cast<long>(last));
  for (const auto& row : table.rows) {
    std::vector<std::string> cells{row[0]};
    cells.insert(cells.end(), row.begin() + static_cast<long>(first),
                 row.begin() + static_cast<long>(last));
    part.rows.push_back(std::move(cells));
  }
  return part;
}

// The page's tables in WinAnsi, each cut into groups of columns that fit `width` at `size`.
std::vector<PrintedTable> Fitting(const std::vector<PrintedTable>& tables, double size,
                                  double width) {
  std::vector<PrintedTable> fitting;
  for (const PrintedTable& table : tables) {
    const std::vector<double> widths = Widths(table, size);
    // With one or two columns there is nothing to split: a part already needs the first column and
    // one other.
    if (Sum(widths) <= width || widths.size() < 3) {
      fitting.push_back(table);
      continue;
    }
    for (std::size_t first = 1; first < widths.size();) {
      std::size_t last = first + 1;
      // A part takes one column even when that is too wide, so the loop always advances. With
      // widths 60, 50, 50, 50 and 170 available, the first part takes columns 1 and 2 (160) and
      // the second takes column 3.
      double used = widths[0] + widths[first];
      while (last < widths.size() && used + widths[last] <= width) used += widths[last++];
      fitting.push_back(Columns(table, first, last));
      first = last;
    }
  }
  return fitting;
}

// Draws face after face, sheet after sheet.
class Layout {
 public:
  // Opens the first face at once, so drawing can start. Both references must outlive the layout.
  Layout(Sheets& pdf, const Sheet& sheet) : pdf_(pdf), sheet_(sheet) { NextFace(); }

  double Width() const { return sheet_.width - 2 * sheet_.margin; }
  double Left() const { return sheet_.margin; }
  // Heights are measured from the bottom of the sheet, so top_ goes down towards bottom_ as room
  // is used.
  double Room() const { return top_ - bottom_; }
  bool Fresh() const { return fresh_; }

  // Moves down by `height`, on the next face when there is not room; gives the top to draw at.
  double Take(double height) {
    // A block taller than a whole face is drawn on a fresh one all the same; without the second
    // test it would leave an empty face behind.
    if (height > Room() && !fresh_) NextFace();
    fresh_ = false;
    const double top = top_;
    top_ -= height;
    return top;
  }

  void NextFace() {
    // A new sheet is added only at the start or when all its faces are used; otherwise drawing
    // moves to the next face of the same sheet.
    if (!started_ || face_ == sheet_.faces) {
      started_ = true;
      pdf_.AddPage(sheet_.width, sheet_.height);
      face_ = 0;
      // The fold between the card's faces.
      for (int k = 1; k < sheet_.faces; ++k) {
        const double y = sheet_.height * k / sheet_.faces;
        pdf_.Line(0, y, sheet_.width, y, 0.25, true);
      }
    }
    const double faceHeight = sheet_.height / sheet_.faces;
    // On the card the first face runs from 107 mm down to 58 mm, the second from 52 mm to 3 mm.
    top_ = sheet_.height - face_ * faceHeight - sheet_.margin;
    bottom_ = sheet_.height - (face_ + 1) * faceHeight + sheet_.margin;
    ++face_;
    fresh_ = true;
  }

 private:
  Sheets& pdf_;
  const Sheet& sheet_;
  int face_ = 0;  // the faces used on the sheet
  bool started_ = false;
  double top_ = 0, bottom_ = 0;
  bool fresh_ = true;
};

void Lines(Sheets& pdf, Layout& layout, const std::vector<std::string>& lines, PdfFont font,
           double size) {
  for (const std::string& line : lines) {
    // Space is taken line by line, so a long paragraph may continue on the next face.
    const double top = layout.Take(size * kLeading);
    pdf.Text(layout.Left(), top - size, line, font, size);
  }
}

void Table(Sheets& pdf, Layout& layout, const PrintedTable& table, double size) {
  const std::vector<double> widths = Widths(table, size);
  std::vector<std::vector<std::string>> headings;
  std::size_t headingLines = 1;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // Undoes the padding that Widths added. The 0.01 absorbs rounding, without which the widest
    // word could seem too wide for its own column and be cut.
    headings.push_back(
        Wrapped(table.headings[k], PdfFont::Bold, size, widths[k] - Padding(size) + 0.01));
    headingLines = std::max(headingLines, headings.back().size());
  }
  const double line = size * kLeading;
  const double across = Sum(widths);
  // Each cell's lines from `top` down, in its column.
  const auto drawRow = [&](double top, const std::vector<std::vector<std::string>>& cells,
                           PdfFont font) {
    double x = layout.Left();
    for (std::size_t k = 0; k < cells.size(); ++k) {
      for (std::size_t l = 0; l < cells[k].size(); ++l) {
        // Every line of a cell hangs from the row's top, so cells with fewer lines align with the
        // first line of the tallest.
        pdf.Text(x, top - size - static_cast<double>(l) * line, cells[k][l], font, size);
      }
      x += widths[k];
    }
  };
  const auto drawHeadings = [&] {
    // Takes the heading lines and the rule as one block, so the rule cannot be parted from them.
    const double top = layout.Take(static_cast<double>(headingLines) * line + kRule * 2);
    drawRow(top, headings, PdfFont::Bold);
    const double rule = top - static_cast<double>(headingLines) * line - kRule;
    pdf.Line(layout.Left(), rule, layout.Left() + across, rule, kRule);
  };
  drawHeadings();
  for (const auto& row : table.rows) {
    std::vector<std::vector<std::string>> cells;
    std::size_t lines = 1;
    for (const std::string& cell : row) {
      cells.push_back(Split(cell, '\n'));
      lines = std::max(lines, cells.back().size());
    }
    const double height = static_cast<double>(lines) * line;
    // Tested here, before Take would change face by itself, so that the headings are repeated
    // above the rows that follow.
    if (height > layout.Room()) {
      layout.NextFace();
      drawHeadings();
    }
    drawRow(layout.Take(height), cells, PdfFont::Regular);
  }
  layout.Take(line);  // a blank line after the table
}

// Done before any measuring, as the widths and the cuts work on single-byte text.
PrintedTable InWinAnsi(const PrintedTable& table) {
  PrintedTable out;
  for (const std::string& h : table.headings) out.headings.push_back(WinAnsi(h));
  for (const auto& row : table.rows) {
    std::vector<std::string>& cells = out.rows.emplace_back();
    for (const std::string& cell : row) cells.push_back(WinAnsi(cell));
  }
  return out;
}

}  // namespace

// Converts the tables, settles one type size for all of them, then draws the title, the lines and
// the tables in that order. The title keeps its own size and wraps if it is too wide.
std::vector<PrintedSheet> LaidOutPage(const PrintedPage& page, Paper paper) {
  const Sheet& sheet = paper == Paper::Card ? kCard : kA4;
  std::vector<PrintedTable> tables;
  for (const PrintedTable& table : page.tables) tables.push_back(InWinAnsi(table));
  const double width = sheet.width - 2 * sheet.margin;
  // The largest type at which every table fits across, else the smallest.
  double size = sheet.type;
  // Tried from the sheet's normal size down in steps of 0.25, from 10 to 6 on A4 and from 6.5 to 4
  // on the card. Without tables it holds at once and the type keeps its full size.
  const auto fits = [&](double s) {
    return std::all_of(tables.begin(), tables.end(),
                       [&](const PrintedTable& t) { return Sum(Widths(t, s)) <= width; });
  };
  while (size > sheet.least && !fits(size)) size -= 0.25;

  Sheets pdf;
  Layout layout(pdf, sheet);
  Lines(pdf, layout, Wrapped(WinAnsi(page.title), PdfFont::Bold, sheet.title, width), PdfFont::Bold,
        sheet.title);
  for (const std::string& line : page.lines) {
    Lines(pdf, layout, Wrapped(WinAnsi(line), PdfFont::Regular, size, width), PdfFont::Regular,
          size);
  }
  layout.Take(size * kLeading / 2);
  // Tables still too wide at the smallest size are split by columns here; those that fit come back
  // whole.
  for (const PrintedTable& table : Fitting(tables, size, width)) Table(pdf, layout, table, size);
  return pdf.Taken();
}

// Replays the marks of LaidOutPage in their order without placing anything itself, so the PDF has
// exactly the positions of that layout.
std::string PrintedPdf(const PrintedPage& page, Paper paper) {
  PdfDocument pdf;
  for (const PrintedSheet& sheet : LaidOutPage(page, paper)) {
    pdf.AddPage(sheet.width, sheet.height);
    for (const PrintedMark& m : sheet.marks) {
      if (m.kind == PrintedMark::Kind::Text) {
        pdf.Text(m.x, m.y, m.text, m.font, m.size);
      } else {
        pdf.Line(m.x, m.y, m.x2, m.y2, m.width, m.dashed);
      }
    }
  }
  return pdf.Bytes();
}

}  // namespace calvora
