// The help documents the program carries, read by the rich-text reader: the French one's
// sections, bullets, formulas and the formatting conventions they follow, and the English one,
// the same paragraphs in the same formats.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "help/rtf/reader.h"

namespace calvora::rtf {
namespace {

// Reads the shipped help files and checks the parsed paragraphs and runs against the wording and
// formatting they must keep. Read loads a file as raw bytes and hands them to the rich-text
// reader. The HelpDocument fixture parses the French file once, and its tests share that document
// through two search helpers. The English tests parse their own copies, and one of them compares
// the two languages paragraph by paragraph, so a layout change in one file has to be made in the
// other too.
Document Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives an empty string, which fails here with its path. ASSERT
  // cannot be used, since it returns void from a function that must return a Document.
  EXPECT_TRUE(IsRichText(data)) << path;
  return ReadRichText(data);
}

class HelpDocument : public testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests must leave document_ unchanged.
  static void SetUpTestSuite() { document_ = Read(CALVORA_HELP_DOCUMENT); }

  // Looks inside single runs, so words split by a change of format are not found. The pointers
  // lead into document_ and stay good while it is neither reassigned nor modified.
  static std::vector<const rtf::Run*> RunsWith(std::string_view text) {
    std::vector<const rtf::Run*> found;
    for (const Paragraph& p : document_.paragraphs) {
      for (const rtf::Run& r : p.runs) {
        if (r.text.find(text) != std::string::npos) found.push_back(&r);
      }
    }
    return found;
  }

  // Searches the joined text of a paragraph, so unlike RunsWith it finds words that cross runs. It
  // gives the first match, or null.
  static const Paragraph* ParagraphWith(std::string_view text) {
    for (const Paragraph& p : document_.paragraphs) {
      if (p.text().find(text) != std::string::npos) return &p;
    }
    return nullptr;
  }

  static Document document_;
};

Document HelpDocument::document_;

TEST_F(HelpDocument, TitleIsCentredBoldTwelvePoints) {
  const Paragraph& title = document_.paragraphs.at(0);
  EXPECT_EQ(title.text(), "Profondeur de champ");
  EXPECT_EQ(title.format.alignment, Alignment::Centre);
  EXPECT_TRUE(title.runs.at(0).format.bold);
  // Sizes are in half-points: 24 / 2 = 12 points.
  EXPECT_EQ(title.runs.at(0).format.halfPoints, 24);
  EXPECT_EQ(title.runs.at(0).format.fontFamily, "Arial");
}

TEST_F(HelpDocument, SectionHeadingsInOrderBlueBoldUnderlinedWithBlueColon) {
  const std::vector<std::string> expected = {
      "Cercle de confusion", "Formules",      "Installation", "Désinstallation",
      "Utilisation",         "Planification", "Révisions"};
  std::vector<std::string> headings;
  for (const Paragraph& p : document_.paragraphs) {
    // A heading is known by its shape, two runs with the first underlined. Testing the count first
    // keeps the index valid for an empty paragraph.
    if (p.runs.size() != 2 || !p.runs[0].format.underline) continue;
    headings.push_back(p.runs[0].text);
    const Colour blue{0, 0, 255};
    EXPECT_TRUE(p.runs[0].format.bold);
    EXPECT_EQ(p.runs[0].format.colour, blue);
    EXPECT_EQ(p.runs[1].text, " :");
    EXPECT_TRUE(p.runs[1].format.bold);
    EXPECT_FALSE(p.runs[1].format.underline);
    EXPECT_EQ(p.runs[1].format.colour, blue);
  }
  // Comparing the whole list catches a missing, added or moved heading, which the checks inside
  // the loop would pass over.
  EXPECT_EQ(headings, expected);
}

TEST_F(HelpDocument, CautionMarkerBoldRed) {
  const auto runs = RunsWith("NOTA");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0]->format.bold);
  EXPECT_EQ(runs[0]->format.colour, (Colour{255, 0, 0}));
}

TEST_F(HelpDocument, FormulasBoldOnLinesOfTheirOwn) {
  for (const char* formula : {"Cc = 0,03 · (DiaC / 43.27)", "HF = F² / (N · Cc)",
                              "PNE = Hf · D / (Hf − (D − F))", "PNR = Hf · D / (Hf + (D − F))"}) {
    const Paragraph* p = ParagraphWith(formula);
    ASSERT_NE(p, nullptr) << formula;
    // The search accepts a formula inside a longer sentence; this equality is what demands a line
    // of its own.
    EXPECT_EQ(p->text(), formula);
    EXPECT_TRUE(p->runs.at(0).format.bold) << formula;
    // 142 is the indent of the body text, so a formula must start further right than the prose.
    EXPECT_GT(p->format.leftIndent, 142) << formula;
  }
}

TEST_F(HelpDocument, LegendsHaveTheSymbolInBoldThenATab) {
  // Starting the search at the tab picks the legend line, not a sentence that mentions the same
  // term.
  const Paragraph* p = ParagraphWith("\tdistance hyperfocale");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->runs.at(0).text, "Hf");
  EXPECT_TRUE(p->runs.at(0).format.bold);
  EXPECT_EQ(p->runs.at(1).text.substr(0, 1), "\t");
}

TEST_F(HelpDocument, ExponentOneHalfIsSuperscript) {
  const auto runs = RunsWith("1/2");
  ASSERT_EQ(runs.size(), 2u);
  for (const rtf::Run* r : runs) {
    // The search matches substrings, so equality is needed to show that no neighbouring character
    // is raised along with the exponent.
    EXPECT_EQ(r->text, "1/2");
    EXPECT_EQ(r->format.verticalAlign, VerticalAlign::Superscript);
  }
}

TEST_F(HelpDocument, BulletsWithHangingIndent) {
  int bullets = 0;
  for (const Paragraph& p : document_.paragraphs) {
    if (!p.format.bullet) continue;
    ++bullets;
    EXPECT_EQ(p.marker, "\u2022\t");
    // The first line starts 360 twips, or 18 points, left of the rest, which leaves room for the
    // marker.
    EXPECT_EQ(p.format.firstLineIndent, -360);
  }
  // Four in the introduction; six versions and their eleven changes.
  EXPECT_EQ(bullets, 4 + 6 + 11);
}

TEST_F(HelpDocument, RevisionsNewestFirstInBoldItalics) {
  std::vector<std::string> versions;
  // RunsWith keeps document order, so the list built here also proves that the newest version
  // comes first.
  for (const rtf::Run* r : RunsWith("Version ")) {
    EXPECT_TRUE(r->format.bold && r->format.italic);
    versions.push_back(r->text);
  }
  EXPECT_EQ(versions, (std::vector<std::string>{"Version 1.5", "Version 1.4", "Version 1.3",
                                                "Version 1.2", "Version 1.1", "Version 1.0"}));
}

// How the Planification window opens, what its camera follows and where its inputs are kept.
TEST_F(HelpDocument, PlanningSectionSaysHowItOpensAndWhatItKeeps) {
  for (const char* words : {"Ctrl+P", "« Planification… »", "« Planification » du lanceur",
                            "« Reprendre les valeurs du calculateur »", "autre format"}) {
    // The words must lie within one run: putting part of a phrase in bold would fail this check.
    EXPECT_FALSE(RunsWith(words).empty()) << words;
  }
  EXPECT_FALSE(RunsWith("flou d’arrière-plan").empty());
}

TEST_F(HelpDocument, FileNamesInItalics) {
  for (const char* name : {"calvora.zip", "calvora", "Planification.txt", "UserCfg.txt"}) {
    const auto runs = RunsWith(name);
    ASSERT_FALSE(runs.empty()) << name;
    // Just the last run holding the name has to be italic. The search for "calvora" also matches
    // inside "calvora.zip".
    EXPECT_TRUE(runs.back()->format.italic) << name;
  }
}

TEST_F(HelpDocument, BodyJustifiedArialTenPointsIndented) {
  const Paragraph* p = ParagraphWith("Ce programme calcule");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->format.alignment, Alignment::Justify);
  EXPECT_EQ(p->format.leftIndent, 142);
  EXPECT_EQ(p->runs.at(0).format.fontFamily, "Arial");
  EXPECT_EQ(p->runs.at(0).format.halfPoints, 20);
}

TEST_F(HelpDocument, SkippedGroupsShowNothing) {
  EXPECT_EQ(document_.defaultTabWidth, 708);
  // Null means that these words did not leak from a skipped group into the visible text.
  EXPECT_EQ(ParagraphWith("Plain Text"), nullptr);
  EXPECT_EQ(ParagraphWith("Aide du calculateur"), nullptr);  // the information group's subject
  EXPECT_EQ(ParagraphWith("Times New Roman"), nullptr);
}

// Paragraph by paragraph, the English document has the French one's layout, and its runs the
// same formats: the same sections, lists, formulas and colours, only the words differ.
TEST(EnglishHelpDocument, HasTheFrenchOnesParagraphsInTheirFormats) {
  const Document french = Read(CALVORA_HELP_DOCUMENT);
  const Document english = Read(CALVORA_ENGLISH_HELP_DOCUMENT);
  // Must stop the test on a mismatch, because the loop indexes both documents with the same k.
  ASSERT_EQ(english.paragraphs.size(), french.paragraphs.size());
  EXPECT_EQ(english.defaultTabWidth, french.defaultTabWidth);
  for (std::size_t k = 0; k < french.paragraphs.size(); ++k) {
    const Paragraph& f = french.paragraphs[k];
    const Paragraph& e = english.paragraphs[k];
    EXPECT_EQ(e.format, f.format) << k;
    EXPECT_EQ(e.marker, f.marker) << k;
    // Also fatal, for the same reason: the inner loop uses r on both run lists.
    ASSERT_EQ(e.runs.size(), f.runs.size()) << e.text();
    for (std::size_t r = 0; r < f.runs.size(); ++r) {
      EXPECT_EQ(e.runs[r].format, f.runs[r].format) << e.text();
    }
    // Wording may differ, but a blank paragraph must be blank in both languages.
    EXPECT_EQ(e.text().empty(), f.text().empty()) << k;
  }
}

TEST(EnglishHelpDocument, SectionsAndTitleInEnglish) {
  const Document english = Read(CALVORA_ENGLISH_HELP_DOCUMENT);
  EXPECT_EQ(english.paragraphs.at(0).text(), "Depth of field");
  std::vector<std::string> headings;
  for (const Paragraph& p : english.paragraphs) {
    // Takes the whole paragraph, so the expected headings include the colon, here without the
    // space that the French ones put before it.
    if (p.runs.size() == 2 && p.runs[0].format.underline) headings.push_back(p.text());
  }
  EXPECT_EQ(headings,
            (std::vector<std::string>{"Circle of confusion:", "Formulas:", "Installation:",
                                      "Uninstallation:", "Use:", "Planning:", "Revisions:"}));
  // No French is left: no accented letter, none of its commonest words.
  for (const Paragraph& p : english.paragraphs) {
    // The added spaces let a word at either end of the paragraph match: a text ending in "et" now
    // contains " et ".
    const std::string text = " " + p.text() + " ";
    for (const char* french :
         {"é", "è", "à", "ù", " le ", " la ", " les ", " des ", " du ", " et "}) {
      EXPECT_EQ(text.find(french), std::string::npos) << french << " in " << text;
    }
  }
}

}  // namespace
}  // namespace calvora::rtf
