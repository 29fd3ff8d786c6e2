// GlyphButton: transparent glyph colour, painting of glyph and caption, Enter handling.
#include "ui/controls/glyph_button.h"

#include <QImage>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace calvora {
namespace {

QPixmap WithTransparentGround(const QPixmap& glyph) {
  QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb corner = image.pixel(0, image.height() - 1);
  if (qAlpha(corner) == 0) return glyph;  // drawn on a transparent ground already
  const QRgb ground = corner & RGB_MASK;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & RGB_MASK) == ground) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  QPixmap result = QPixmap::fromImage(image);
  result.setDevicePixelRatio(glyph.devicePixelRatio());
  return result;
}

}  // namespace

GlyphButton::GlyphButton(const QString& captionWithAmpersand, const QIcon& glyph, QWidget* parent)
    : QPushButton(captionWithAmpersand, parent) {
  for (const QSize& size : glyph.availableSizes()) {
    const QPixmap picture = glyph.pixmap(size, 1.0);
    if (picture.isNull()) continue;
    glyph_.addPixmap(WithTransparentGround(picture));
    if (glyphSize_.isEmpty() || size.width() < glyphSize_.width()) glyphSize_ = size;
  }
  // Qt's own mnemonic shortcut would press the button later, from a timer; the window's
  // mnemonic filter presses it at once, and also by the letter alone.
  setShortcut(QKeySequence());
  // Enter presses the focused button only; no button stands in as the window's default.
  setAutoDefault(false);
  setDefault(false);
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);

  // The frame, bevel and focus mark come from the style; the label is drawn below.
  QStyleOptionButton frame = option;
  frame.text.clear();
  frame.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, frame);

  // The picture drawn for this density, or the nearest one scaled; greyed when disabled.
  const QPixmap glyph = glyph_.isNull()
                            ? QPixmap()
                            : glyph_.pixmap(glyphSize_, devicePixelRatioF(),
                                            isEnabled() ? QIcon::Normal : QIcon::Disabled);
  const QSize glyphSize = glyph.isNull() ? QSize() : glyphSize_;
  const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
  const int labelWidth = glyphSize.width() + (text().isEmpty() ? 0 : kGlyphSpacing + textWidth);

  int left = (width() - labelWidth) / 2;
  int shiftDown = 0;
  if (isDown()) {
    left += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    shiftDown = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
  }
  if (!glyph.isNull())
    painter.drawPixmap(left, (height() - glyphSize.height()) / 2 + shiftDown, glyph);

  int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                           : Qt::TextHideMnemonic;
  const QRect textRect(left + glyphSize.width() + kGlyphSpacing, shiftDown, textWidth, height());
  style()->drawItemText(&painter, textRect, flags, option.palette, isEnabled(), text(),
                        QPalette::ButtonText);
}

void GlyphButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace calvora
