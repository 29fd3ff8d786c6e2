// The step from the document model to QTextDocument: block and character formats, markers.
#include "help/text_document_builder.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>

namespace calvora {
namespace {

// The marker ends in a tab, so the text after it needs a stop to land on. The first line starts at
// 502 - 360 = 142 twips and the text belongs at 502, which is 360 twips further on.
rtf::Paragraph Bullet() {
  rtf::Paragraph p;
  p.format.leftIndent = 502;
  p.format.firstLineIndent = -360;
  p.format.bullet = true;
  p.marker = "\u2022\t";
  p.runs.push_back({"point", {}});
  return p;
}

TEST(TextDocumentBuilder, BlockFormatInPixels) {
  rtf::Paragraph p;
  p.format.alignment = rtf::Alignment::Justify;
  p.format.leftIndent = 150;
  p.format.firstLineIndent = -30;
  p.format.rightIndent = 300;
  p.format.spaceBefore = 60;
  p.format.spaceAfter = 45;
  p.format.tabStops = {1500};
  p.runs.push_back({"a", {}});
  QTextDocument doc;
  // The 720 is the default tab distance in twips. At 15 twips to the pixel it becomes 48, as the
  // left indent of 150 becomes 10 and the first line's -30 becomes -2.
  FillTextDocument(rtf::Document{{p}, 720}, doc);
  const QTextBlockFormat f = doc.firstBlock().blockFormat();
  EXPECT_EQ(f.alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(f.leftMargin(), 10);
  EXPECT_DOUBLE_EQ(f.textIndent(), -2);
  EXPECT_DOUBLE_EQ(f.rightMargin(), 20);
  EXPECT_DOUBLE_EQ(f.topMargin(), 4);
  EXPECT_DOUBLE_EQ(f.bottomMargin(), 3);
  // Qt counts tab positions from the start of the first line (150 - 30 twips).
  ASSERT_EQ(f.tabPositions().size(), 1);
  // The stop at 1500 is measured from 120, so it lands at 1380 twips, or 92 pixels.
  EXPECT_DOUBLE_EQ(f.tabPositions()[0].position, (1500 - 120) / 15.0);
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48);
}

TEST(TextDocumentBuilder, ListParagraphStartsWithItsMarkerAndAlignsTheText) {
  QTextDocument doc;
  FillTextDocument(rtf::Document{{Bullet()}, 720}, doc);
  EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("\u2022\tpoint"));
  const auto tabs = doc.firstBlock().blockFormat().tabPositions();
  ASSERT_EQ(tabs.size(), 1);
  EXPECT_DOUBLE_EQ(tabs[0].position, 360 / 15.0);  // the hanging indent's end
}

TEST(TextDocumentBuilder, CharacterFormat) {
  rtf::CharFormat f;
  f.fontFamily = "Arial";
  f.halfPoints = 21;
  f.bold = f.italic = f.underline = true;
  f.verticalAlign = rtf::VerticalAlign::Superscript;
  f.colour = rtf::Colour{0, 0, 255};
  rtf::Paragraph p;
  p.runs.push_back({"plain", {}});
  p.runs.push_back({"x", f});
  QTextDocument doc;
  FillTextDocument(rtf::Document{{p}, 720}, doc);
  QTextCursor cursor(&doc);
  // A cursor reports the format of the character before it: at the end that is the x of the second
  // run, and at position 1 the p of "plain".
  cursor.movePosition(QTextCursor::End);
  const QTextCharFormat x = cursor.charFormat();
  EXPECT_EQ(x.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_DOUBLE_EQ(x.fontPointSize(), 10.5);
  EXPECT_EQ(x.fontWeight(), QFont::Bold);
  EXPECT_TRUE(x.fontItalic());
  EXPECT_TRUE(x.fontUnderline());
  EXPECT_EQ(x.verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(x.foreground().color(), QColor(0, 0, 255));
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
  // A run without a colour must leave the brush unset, not set it to black, so that the view's own
  // text colour applies.
  EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

TEST(TextDocumentBuilder, ParagraphsBecomeBlocksAndReplaceTheOldContent) {
  rtf::Paragraph empty;
  rtf::Paragraph line;
  // U+2028 breaks a line inside a paragraph, so it must not start a new block: three paragraphs
  // have to give exactly three, the empty one included.
  line.runs.push_back({"a\u2028b", {}});
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("ancien"));
  FillTextDocument(rtf::Document{{line, empty, line}, 720}, doc);
  ASSERT_EQ(doc.blockCount(), 3);
  EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("a\u2028b"));
  EXPECT_EQ(doc.firstBlock().next().text(), QString());
  EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("a\u2028b"));
  // Undo would otherwise bring back the text set before the fill.
  EXPECT_FALSE(doc.isUndoAvailable());
}

}  // namespace
}  // namespace calvora
