// The document model as HTML: paragraphs and runs with inline style.
#include "help/rtf/html.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "text/markup_escape.h"

namespace calvora::rtf {
namespace {

// The model's line break inside a paragraph.
constexpr std::string_view kModelLineBreak = "\u2028";

// Twips to points, the unit the document was laid out in.
std::string Points(int twips) {
  char buffer[32];
  // A point is 20 twips, and %g drops needless zeros: 720 gives "36pt", 710 gives "35.5pt".
  std::snprintf(buffer, sizeof buffer, "%gpt", twips / 20.0);
  return buffer;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The break is three bytes in UTF-8, so the whole sequence is compared. Near the end substr
    // returns a shorter piece, which cannot match.
    if (text.substr(i, kModelLineBreak.size()) == kModelLineBreak) {
      out += "<br>";
      // Skips all but one byte of the break; the loop's own step skips the last.
      i += kModelLineBreak.size() - 1;
      continue;
    }
    AppendMarkupEscaped(out, text[i]);
  }
}

std::string ColourOf(Colour c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
  return buffer;
}

// A run without a font family of its own shows in the viewer's font.
std::string RunStyle(const CharFormat& f) {
  std::string style;
  if (!f.fontFamily.empty()) {
    std::string quoted;
    AppendEscaped(quoted, f.fontFamily);
    // The style sits inside a double-quoted attribute, so the quotes around the family name are
    // written as entities; a bare one would end the attribute.
    style += "font-family:&quot;" + quoted + "&quot;,sans-serif;";
  }
  // A half-point is 10 twips: 24 becomes 240 twips, then "12pt". A size of 0 writes nothing and
  // leaves the size to the page.
  if (f.halfPoints > 0) style += "font-size:" + Points(f.halfPoints * 10) + ";";
  if (f.bold) style += "font-weight:bold;";
  if (f.italic) style += "font-style:italic;";
  if (f.underline) style += "text-decoration:underline;";
  if (f.colour) style += "color:" + ColourOf(*f.colour) + ";";
  return style;
}

void AppendRun(std::string& out, std::string_view text, const CharFormat& f) {
  const char* tag = f.verticalAlign == VerticalAlign::Superscript ? "sup"
                    : f.verticalAlign == VerticalAlign::Subscript ? "sub"
                                                                  : "span";
  out += "<";
  out += tag;
  const std::string style = RunStyle(f);
  if (!style.empty()) out += " style=\"" + style + "\"";
  out += ">";
  AppendEscaped(out, text);
  out += "</";
  out += tag;
  out += ">";
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

const char* TagOf(const Paragraph& p) {
  // Blank runs have no say in the choice of tag: a plain space between two bold words doesn't stop
  // a title from being all bold.
  const auto shown = [](const Run& r) { return !IsBlank(r.text); };
  const auto first = std::find_if(p.runs.begin(), p.runs.end(), shown);
  // List items, and paragraphs with nothing visible in them, are never headings.
  if (first == p.runs.end() || !p.marker.empty()) return "p";
  const bool allBold = std::all_of(p.runs.begin(), p.runs.end(),
                                   [&](const Run& r) { return !shown(r) || r.format.bold; });
  // Tested before the section heading, so a centred title that is bold and underlined throughout
  // becomes h1.
  if (allBold && p.format.alignment == Alignment::Centre) return "h1";
  if (first->format.bold && first->format.underline) return "h2";
  return "p";
}

const char* AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::Left:
      return "left";
    case Alignment::Centre:
      return "center";
    case Alignment::Right:
      return "right";
    case Alignment::Justify:
      return "justify";
  }
  return "left";
}

std::string ParagraphStyle(const Paragraph& p, int defaultTabWidth) {
  const ParagraphFormat& f = p.format;
  // CSS order: top, right, bottom, left.
  std::string style = "margin:" + Points(f.spaceBefore) + " " + Points(f.rightIndent) + " " +
                      Points(f.spaceAfter) + " " + Points(f.leftIndent) + ";";
  style += "text-indent:" + Points(f.firstLineIndent) + ";";
  style += "text-align:" + std::string(AlignmentOf(f.alignment)) + ";";
  // A hanging bullet's tab reaches the left indent; a legend's tab its first stop.
  const int origin = f.leftIndent + f.firstLineIndent;
  int tab = defaultTabWidth;
  std::vector<int> stops = f.tabStops;
  // With a left indent of 360 and a first line of -360, origin is 0 and the added stop gives a tab
  // of 360 twips, "18pt".
  if (!p.marker.empty() && f.firstLineIndent < 0) stops.push_back(f.leftIndent);
  std::sort(stops.begin(), stops.end());
  for (const int stop : stops) {
    // Stops at or before the start of the first line can't be reached by a tab. With origin 360,
    // stops 240 and 1440 give 1440 - 360 = 1080 twips. If none qualifies, the document's default
    // width stays.
    if (stop > origin) {
      tab = stop - origin;
      break;
    }
  }
  if (tab > 0) style += "tab-size:" + Points(tab) + ";";
  return style;
}

}  // namespace

std::string ToHtml(const Document& document) {
  std::string out;
  for (const Paragraph& p : document.paragraphs) {
    const char* tag = TagOf(p);
    out += "<";
    out += tag;
    out += " style=\"" + ParagraphStyle(p, document.defaultTabWidth) + "\">";
    if (!p.marker.empty()) AppendRun(out, p.marker, p.endFormat);
    for (const Run& run : p.runs) AppendRun(out, run.text, run.format);
    // An empty paragraph keeps the height of a line in its own size.
    if (p.runs.empty() && p.marker.empty()) AppendRun(out, "\u00a0", p.endFormat);
    out += "</";
    out += tag;
    out += ">\n";
  }
  return out;
}

}  // namespace calvora::rtf
