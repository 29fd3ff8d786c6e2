// The document model written as HTML: structure, formatting, escaping, and the help document's
// headings as a browser's outline would list them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "help/rtf/html.h"
#include "help/rtf/reader.h"

namespace calvora::rtf {
namespace {

// Builds small documents by hand, passes them to ToHtml and compares the markup, so most of these
// tests don't depend on the reader. Text and With assemble runs and paragraphs, leaving unnamed
// fields at their defaults. The last test goes through the reader as well, taking the real help
// file from rich text to HTML and extracting its headings.
Run Text(std::string text, CharFormat f = {}) {
  return Run{std::move(text), std::move(f)};
}

Paragraph With(std::vector<Run> runs, ParagraphFormat f = {}) {
  Paragraph p;
  p.format = std::move(f);
  p.runs = std::move(runs);
  return p;
}

TEST(RtfHtml, RunsCarryTheirFormatAndTextIsEscaped) {
  CharFormat rich;
  rich.fontFamily = "Arial";
  // An odd number of half-points must keep its fraction: 21 / 2 gives 10.5pt.
  rich.halfPoints = 21;
  rich.bold = rich.italic = rich.underline = true;
  // The 16 checks that a small component is padded to two hex digits, giving #ff0010.
  rich.colour = Colour{255, 0, 16};
  CharFormat sup;
  sup.verticalAlign = VerticalAlign::Superscript;
  Document d;
  // The third run holds a line separator, U+2028, which must come out as a br element inside the
  // same span.
  d.paragraphs.push_back(With({Text("a<b>&\"c\"", rich), Text("1/2", sup), Text("x\u2028y")}));
  EXPECT_EQ(ToHtml(d),
            // Opening with bold underlined text makes it a section heading.
            "<h2 style=\"margin:0pt 0pt 0pt 0pt;text-indent:0pt;text-align:left;tab-size:36pt;\">"
            "<span style=\"font-family:&quot;Arial&quot;,sans-serif;font-size:10.5pt;"
            "font-weight:bold;font-style:italic;text-decoration:underline;color:#ff0010;\">"
            "a&lt;b&gt;&amp;&quot;c&quot;</span>"
            "<sup style=\"font-size:12pt;\">1/2</sup>"
            "<span style=\"font-size:12pt;\">x<br>y</span></h2>\n");
}

TEST(RtfHtml, ParagraphLayoutInPointsWithTheFirstUsefulTabStop) {
  ParagraphFormat f;
  f.alignment = Alignment::Justify;
  // Lengths are in twips, twenty to the point: 360 becomes 18pt, and the margins 40, 20, 60 and
  // 360 become 2, 1, 3 and 18pt.
  f.leftIndent = 360;
  f.firstLineIndent = -360;
  f.rightIndent = 20;
  f.spaceBefore = 40;
  f.spaceAfter = 60;
  Paragraph bullet = With({Text("point")}, f);
  bullet.marker = "\u2022\t";
  Document d;
  d.paragraphs.push_back(bullet);
  // Clears the bullet's indents and spacing, which the second paragraph would otherwise inherit.
  f = ParagraphFormat{};
  f.leftIndent = 142;
  // The stop at 850 is measured from the left indent: (850 - 142) / 20 = 35.4pt.
  f.tabStops = {100, 850};
  d.paragraphs.push_back(With({Text("F\tfocale")}, f));
  const std::string html = ToHtml(d);
  EXPECT_NE(html.find("<p style=\"margin:2pt 1pt 3pt 18pt;text-indent:-18pt;"
                      "text-align:justify;tab-size:18pt;\"><span style=\"font-size:12pt;\">"
                      "\u2022\t</span><span style=\"font-size:12pt;\">point</span></p>"),
            std::string::npos)
      << html;
  // The stop at 100 lies left of where the text starts (142) and is no use.
  EXPECT_NE(html.find("tab-size:35.4pt;"), std::string::npos) << html;
}

TEST(RtfHtml, EmptyParagraphKeepsALineOfItsSize) {
  Document d;
  d.paragraphs.emplace_back();
  // With no runs, the size comes from endFormat. The no-break space gives the browser something to
  // set, so the line keeps its height.
  d.paragraphs.back().endFormat.halfPoints = 20;
  EXPECT_NE(ToHtml(d).find("<span style=\"font-size:10pt;\">\u00a0</span></p>"), std::string::npos);
}

TEST(RtfHtml, HelpDocumentOutlineIsTitleThenSections) {
  std::ifstream in(CALVORA_HELP_DOCUMENT, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string html = ToHtml(ReadRichText(data));
  // Captures the first span of a heading and stops at its closing tag, so the " :" run that
  // follows a section name is left out of the outline.
  const std::regex heading("<(h[12]) [^>]*><span [^>]*>([^<]*)</span>");
  std::vector<std::string> outline;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), heading);
       it != std::sregex_iterator(); ++it) {
    outline.push_back((*it)[1].str() + " " + (*it)[2].str());
  }
  const std::vector<std::string> expected = {
      "h1 Profondeur de champ", "h2 Cercle de confusion", "h2 Formules",      "h2 Installation",
      "h2 Désinstallation",     "h2 Utilisation",         "h2 Planification", "h2 Révisions"};
  EXPECT_EQ(outline, expected);
}

}  // namespace
}  // namespace calvora::rtf
