// GlyphButton: a push button showing a small picture left of its caption, both centred
// together, that Enter presses while it has the focus and that never acts as a default button.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace calvora {

class GlyphButton : public QPushButton {
  Q_OBJECT

 public:
  // The colour of the glyph's bottom-left pixel is drawn transparent. The letter after the
  // ampersand is underlined; InstallMnemonics (mnemonics.h) makes it press the button.
  GlyphButton(const QString& captionWithAmpersand, const QPixmap& glyph, QWidget* parent = nullptr);

  static constexpr int kGlyphSpacing = 4;  // pixels between the glyph and the caption

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap glyph_;
};

}  // namespace calvora
