// The PDF file: a catalogue, the page tree, the two fonts, each page with its content stream,
// and the cross-reference table giving each object's offset.
#include "commands/pdf_document.h"

#include <cstddef>
#include <cstdio>

namespace calvora {

namespace {

// Two decimals, rounded: 841.8898 is written 841.89, so a position is off by at most 0.005 point.
// Widths, font sizes and page sizes go through here too.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// A PDF string: its parentheses and backslashes escaped, bytes beyond ASCII in octal.
std::string PdfString(std::string_view bytes) {
  // PdfString reads the opening parenthesis as the start of the string and the one added on return
  // as its end, so any parenthesis in the text itself must be escaped.
  std::string out = "(";
  for (const char ch : bytes) {
    // Unsigned, because where char is signed a byte such as 0xE9 would be negative and print as a
    // long octal number.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '(' || ch == ')' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte >= 0x7F) {
      char octal[8];
      // Always three digits, so that a digit following in the text is not read as part of the
      // escape: 0xE9 then "2" gives \3512.
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    } else {
      out += ch;
    }
  }
  return out + ")";
}

}  // namespace

// The page starts with no content. Text and Line append to the last page, so AddPage must be
// called before either of them.
void PdfDocument::AddPage(double width, double height) {
  pages_.push_back({width, height, {}});
}

void PdfDocument::Text(double x, double y, std::string_view winAnsi, PdfFont font, double size) {
  // F1 and F2 are the names Bytes gives the fonts in each page's resources; change them in both
  // places. Each text has its own BT and ET, which makes Td count from the page's corner rather
  // than from the previous text.
  pages_.back().content += "BT /" + std::string(font == PdfFont::Bold ? "F2 " : "F1 ") +
                           Number(size) + " Tf " + Number(x) + " " + Number(y) + " Td " +
                           PdfString(winAnsi) + " Tj ET\n";
}

void PdfDocument::Line(double x1, double y1, double x2, double y2, double width, bool dashed) {
  // Width and dash pattern are set anew for each line, as they stay in force in the content
  // stream: without "[] 0 d" a solid line after a dashed one would be dashed.
  pages_.back().content +=
      Number(width) + " w " +
      (dashed ? "[" + Number(kDashPoints) + " " + Number(kDashPoints) + "] 0 d " : "[] 0 d ") +
      Number(x1) + " " + Number(y1) + " m " + Number(x2) + " " + Number(y2) + " l S\n";
}

std::string PdfDocument::Bytes() const {
  std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  // The offset is taken before the object is written, and the object's number is the count of
  // offsets so far, so numbers follow the order of the calls from 1. The references written as
  // literals below depend on that order.
  const auto object = [&](const std::string& body) {
    offsets.push_back(out.size());
    out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  // Objects 1 to 4, then a page and its contents for each page.
  std::string kids;
  // Page k is object 5 + 2k and its contents 6 + 2k: two pages give "5 0 R 7 0 R ".
  for (std::size_t k = 0; k < pages_.size(); ++k) kids += std::to_string(5 + 2 * k) + " 0 R ";
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
  object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    const Page& page = pages_[k];
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(page.width) + " " +
           Number(page.height) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
           std::to_string(6 + 2 * k) + " 0 R >>");
    // Length counts the content alone. Every drawing operation ends with a line break, which puts
    // endstream on its own line.
    object("<< /Length " + std::to_string(page.content.size()) + " >>\nstream\n" + page.content +
           "endstream");
  }
  const std::size_t xref = out.size();
  // One more than the objects written, for entry 0, the head of the list of free objects.
  out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[24];
    // Exactly 20 bytes an entry, with the space before the line break: readers find an entry by
    // multiplying its number by 20.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace calvora
