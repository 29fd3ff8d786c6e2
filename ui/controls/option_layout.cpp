// Geometry of the option buttons inside a radio group.
#include "ui/controls/option_layout.h"

#include <algorithm>

namespace calvora {

// Rounds the row count up, so the last column may stay short: five entries in two columns make
// three rows, filled three and two.
QList<QRect> OptionButtonRects(QSize group, int textHeight, int count, int columns) {
  QList<QRect> rects;
  if (count <= 0) return rects;
  // At least one column and at most one per entry, which keeps both divisors above zero.
  columns = std::clamp(columns, 1, count);
  const int rows = (count + columns - 1) / columns;
  const int width = (group.width() - 10) / columns;
  const int height = (group.height() - textHeight - 5) / rows;
  const int top = textHeight + 1;
  rects.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int column = i / rows;
    const int row = i % rows;
    rects.append(QRect(8 + column * width, top + row * height, width, height));
  }
  return rects;
}

}  // namespace calvora
