// GlyphButton: a push button showing a small picture left of its caption, both centred
// together, that Enter presses while it has the focus and that never acts as a default button.
#pragma once

#include <QIcon>
#include <QPushButton>

namespace calvora {

class GlyphButton : public QPushButton {
  Q_OBJECT

 public:
  // The glyph is drawn at the size of its smallest picture, from the picture that suits the
  // screen's density. Where a picture's bottom-left pixel is opaque, that colour is its ground
  // and is drawn transparent. The letter after the ampersand is underlined; InstallMnemonics
  // (mnemonics.h) makes it press the button.
  GlyphButton(const QString& captionWithAmpersand, const QIcon& glyph, QWidget* parent = nullptr);

  static constexpr int kGlyphSpacing = 4;  // pixels between the glyph and the caption

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QIcon glyph_;
  QSize glyphSize_;  // logical pixels
};

}  // namespace calvora
