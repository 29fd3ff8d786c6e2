// Scaling of the designed layout to the window's text height.
#include "ui/layout_scale.h"

#include <cmath>

namespace calvora {

int LayoutScale::operator()(int designed) const {
  if (textHeight_ == kDesignedTextHeight) return designed;
  return static_cast<int>(
      std::lround(static_cast<double>(designed) * textHeight_ / kDesignedTextHeight));
}

QRect LayoutScale::rect(int left, int top, int width, int height) const {
  return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
}

QRect LayoutScale::field(int left, int top, int width) const {
  // A field is a line of text in a sunken frame: 4 pixels of border and margin above and below.
  constexpr int kFrameAndMargins = 21 - kDesignedTextHeight;
  return QRect((*this)(left), (*this)(top), (*this)(width), textHeight_ + kFrameAndMargins);
}

}  // namespace calvora
