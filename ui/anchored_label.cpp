// Drawing an anchored caption part by part, greyed like any label when disabled.
#include "ui/anchored_label.h"

#include <QPainter>
#include <QStyle>

namespace calvora {

// Draws a caption in pieces once anchors exist, and as an ordinary QLabel before that. Each call
// to anchor stores a part with its right edge and requests a repaint; paintEvent then measures the
// parts in the current font, so a font change needs no new anchors.
void AnchoredLabel::anchor(const QString& part, int right) {
  anchors_.append({part, right});
  update();
}

void AnchoredLabel::paintEvent(QPaintEvent* event) {
  if (anchors_.isEmpty()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QString caption = text();
  const auto draw = [&](int left, const QString& piece) {
    const QRect place(left, 0, metrics.horizontalAdvance(piece), height());
    style()->drawItemText(&painter, place, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          piece, foregroundRole());
  };
  const qsizetype first = caption.indexOf(anchors_.front().first);
  // If the first part is not in the caption, the whole caption is drawn from the left edge.
  draw(0, caption.left(first < 0 ? caption.size() : first).trimmed());
  for (const auto& [part, right] : anchors_) {
    // A part 18 pixels wide with its right edge at 100 starts at 82.
    if (caption.contains(part)) draw(right - metrics.horizontalAdvance(part), part);
  }
}

}  // namespace calvora
