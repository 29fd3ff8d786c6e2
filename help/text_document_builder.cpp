// The step from the document model to Qt's text document.
#include "help/text_document_builder.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>

namespace calvora {
namespace {

// A twip is 1/1440 inch, so at 96 pixels an inch one pixel is 1440 / 96 = 15 twips. As a double it
// keeps fractions: 100 twips give 6.67 pixels, not 6.
constexpr double kTwipsPerPixel = 15.0;

double Pixels(int twips) {
  return twips / kTwipsPerPixel;
}

QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Weight, italic, underline and vertical alignment are set even when plain. Family, size and
// colour stay unset when the source gives none, which leaves them to the document's defaults.
QTextCharFormat CharFormatOf(const rtf::CharFormat& f) {
  QTextCharFormat format;
  if (!f.fontFamily.empty()) format.setFontFamilies({Text(f.fontFamily)});
  // Half points carry sizes such as 10.5 (21 / 2.0), which integer division would cut to 10.
  if (f.halfPoints > 0) format.setFontPointSize(f.halfPoints / 2.0);
  format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(f.italic);
  format.setFontUnderline(f.underline);
  switch (f.verticalAlign) {
    case rtf::VerticalAlign::Normal:
      format.setVerticalAlignment(QTextCharFormat::AlignNormal);
      break;
    case rtf::VerticalAlign::Superscript:
      format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
      break;
    case rtf::VerticalAlign::Subscript:
      format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
      break;
  }
  if (f.colour) format.setForeground(QColor(f.colour->red, f.colour->green, f.colour->blue));
  return format;
}

Qt::Alignment AlignmentOf(rtf::Alignment a) {
  switch (a) {
    case rtf::Alignment::Left:
      return Qt::AlignLeft;
    case rtf::Alignment::Centre:
      return Qt::AlignHCenter;
    case rtf::Alignment::Right:
      return Qt::AlignRight;
    case rtf::Alignment::Justify:
      return Qt::AlignJustify;
  }
  return Qt::AlignLeft;
}

QTextBlockFormat BlockFormatOf(const rtf::Paragraph& p) {
  const rtf::ParagraphFormat& f = p.format;
  QTextBlockFormat format;
  format.setAlignment(AlignmentOf(f.alignment));
  format.setLeftMargin(Pixels(f.leftIndent));
  format.setTextIndent(Pixels(f.firstLineIndent));
  format.setRightMargin(Pixels(f.rightIndent));
  format.setTopMargin(Pixels(f.spaceBefore));
  format.setBottomMargin(Pixels(f.spaceAfter));
  std::vector<int> stops = f.tabStops;
  // With a hanging indent the left indent lies right of the first line's start, so it can serve as
  // the stop after the marker. It is appended last, hence the sort.
  if (!p.marker.empty() && f.firstLineIndent < 0) stops.push_back(f.leftIndent);
  std::sort(stops.begin(), stops.end());
  // Qt measures tab positions from where the first line starts, rich text from the left edge.
  const int origin = f.leftIndent + f.firstLineIndent;
  QList<QTextOption::Tab> tabs;
  for (const int stop : stops) {
    // Stops at or before the first line's start are dropped. Left indent 720 with first line -360
    // gives origin 360, so a stop at 720 lands at 360 / 15 = 24 pixels.
    if (stop > origin) tabs.append(QTextOption::Tab(Pixels(stop - origin), QTextOption::LeftTab));
  }
  format.setTabPositions(tabs);
  return format;
}

}  // namespace

void FillTextDocument(const rtf::Document& source, QTextDocument& target) {
  target.clear();
  QTextOption option = target.defaultTextOption();
  option.setTabStopDistance(Pixels(source.defaultTabWidth));
  target.setDefaultTextOption(option);

  QTextCursor cursor(&target);
  bool first = true;
  for (const rtf::Paragraph& p : source.paragraphs) {
    const QTextCharFormat endFormat = CharFormatOf(p.endFormat);
    // A cleared document still holds one empty block. The first paragraph takes it over, since
    // insertBlock here would leave a blank line at the top.
    if (first) {
      cursor.setBlockFormat(BlockFormatOf(p));
      cursor.setBlockCharFormat(endFormat);
      first = false;
    } else {
      cursor.insertBlock(BlockFormatOf(p), endFormat);
    }
    if (!p.marker.empty()) cursor.insertText(Text(p.marker), endFormat);
    for (const rtf::Run& run : p.runs) cursor.insertText(Text(run.text), CharFormatOf(run.format));
  }
  // Filling through the cursor counts as editing; these calls leave the new content unmodified,
  // with no undo steps.
  target.clearUndoRedoStacks();
  target.setModified(false);
}

}  // namespace calvora
