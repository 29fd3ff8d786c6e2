// The printed page's layout as sheets that any painter draws: the PDF is written from them, each
// sheet is its paper's size with every mark inside its margins, and the texts read back in
// Unicode as they were given.
#include <gtest/gtest.h>

#include <string>

#include "commands/pdf_document.h"
#include "commands/pdf_fonts.h"
#include "commands/printed_page.h"

namespace calvora {
namespace {

PrintedPage Page() {
  PrintedPage page{"Carte hyperfocale", {"24 x 36 mm, cercle 0,0300 mm"}, {}};
  PrintedTable table{{"Focale", "F/8", "F/11"}, {}};
  for (int f = 10; f < 400; f += 10) {
    table.rows.push_back({std::to_string(f) + " mm", "4,170 m\n2,085 m", "3,033 m\n1,517 m"});
  }
  page.tables.push_back(table);
  return page;
}

TEST(PrintedSheets, EveryMarkIsInsideItsSheetsMarginsAndTheTextsReadBack) {
  struct Case {
    Paper paper;
    double width, height, margin;
  };
  for (const Case& c :
       {Case{Paper::A4, 595.28, 841.89, 40},
        Case{Paper::Card, 85 * kPointsPerMm, 110 * kPointsPerMm, 3 * kPointsPerMm}}) {
    const std::vector<PrintedSheet> sheets = LaidOutPage(Page(), c.paper);
    ASSERT_FALSE(sheets.empty());
    std::string texts;
    for (const PrintedSheet& sheet : sheets) {
      EXPECT_NEAR(sheet.width, c.width, 0.01);
      EXPECT_NEAR(sheet.height, c.height, 0.01);
      for (const PrintedMark& m : sheet.marks) {
        if (m.kind == PrintedMark::Kind::Line) continue;  // the fold crosses the card
        EXPECT_GE(m.x, c.margin - 0.01) << m.text;
        EXPECT_LE(m.x + TextWidth(m.text, m.font, m.size), c.width - c.margin + 0.01) << m.text;
        EXPECT_GE(m.y, 0) << m.text;
        texts += Utf8FromWinAnsi(m.text) + "|";
      }
    }
    EXPECT_NE(texts.find("Carte hyperfocale|"), std::string::npos);
    EXPECT_NE(texts.find("390 mm|"), std::string::npos);
  }
  EXPECT_GT(LaidOutPage(Page(), Paper::Card).size(), 1u) << "the rows go on to the next sheet";
}

TEST(PrintedSheets, WinAnsiTextReadsBackInUnicode) {
  for (const std::string text :
       {"Mise au point à 2,000 m", "« Carte » pliée – 85 × 55 mm… €", "F/5,6 ; 0,7760 m"}) {
    EXPECT_EQ(Utf8FromWinAnsi(WinAnsi(text)), text);
  }
  EXPECT_EQ(Utf8FromWinAnsi(WinAnsi("≈ 3 m")), "? 3 m") << "what WinAnsi lacks";
}

}  // namespace
}  // namespace calvora
