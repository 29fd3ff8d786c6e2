// Drawing the printed sheets with QPainter.
#include "ui/planning/printed_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "commands/pdf_document.h"
#include "commands/pdf_fonts.h"
#include "ui/qt_text.h"

namespace calvora {

namespace {

QPageLayout PageOf(const PrintedSheet& sheet) {
  // A4 by its name, for the printer to pick its tray; the card by its size.
  const QPageSize size(QSizeF(sheet.width, sheet.height), QPageSize::Point, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size, QPageLayout::Portrait, QMarginsF());
}

void Draw(QPainter& painter, const PrintedSheet& sheet, const PrintedMark& m, double scale) {
  const QPointF at(m.x * scale, (sheet.height - m.y) * scale);
  if (m.kind == PrintedMark::Kind::Line) {
    QPen pen(Qt::black, m.width * scale);
    // Qt's dashes are in pen widths.
    if (m.dashed) pen.setDashPattern({kDashPoints / m.width, kDashPoints / m.width});
    painter.setPen(pen);
    painter.drawLine(at, QPointF(m.x2 * scale, (sheet.height - m.y2) * scale));
    return;
  }
  // Helvetica, or a font of its widths.
  QFont font;
  font.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::Helvetica);
  font.setBold(m.font == PdfFont::Bold);
  font.setPointSizeF(m.size * scale * 72 / painter.device()->logicalDpiY());
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString text = FromUtf8(Utf8FromWinAnsi(m.text));
  const double wanted = TextWidth(m.text, m.font, m.size) * scale;
  const double drawn = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
  painter.save();
  painter.translate(at);
  if (drawn > wanted && drawn > 0) painter.scale(wanted / drawn, 1);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

}  // namespace

bool PaintSheets(QPrinter& printer, const std::vector<PrintedSheet>& sheets) {
  if (sheets.empty()) return false;
  printer.setFullPage(true);
  if (!printer.setPageLayout(PageOf(sheets.front()))) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t k = 0; k < sheets.size(); ++k) {
    if (k > 0 && !printer.newPage()) return false;
    // Device pixels a point, the page's origin at its top left corner.
    const double scale = printer.resolution() / 72.0;
    for (const PrintedMark& m : sheets[k].marks) Draw(painter, sheets[k], m, scale);
  }
  return painter.end();
}

}  // namespace calvora
