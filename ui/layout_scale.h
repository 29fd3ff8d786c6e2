// Turns the designed pixel rectangles (96 dpi, text height 13) into the window's own: every
// position and size is multiplied by (text height / 13), rounded to nearest; the heights of the
// lists and edit boxes follow their font instead.
#pragma once

#include <QRect>

namespace calvora {

class LayoutScale {
 public:
  static constexpr int kDesignedTextHeight = 13;

  explicit LayoutScale(int textHeight) : textHeight_(textHeight) {}

  int operator()(int designed) const;
  QRect rect(int left, int top, int width, int height) const;
  // A list or an edit box: scaled place and width, height from the text height (21 at 13).
  QRect field(int left, int top, int width) const;

 private:
  int textHeight_;
};

}  // namespace calvora
