// Where a radio group places its option buttons, from the group's size and the text height.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace calvora {

// Buttons fill the columns one after the other, top to bottom. Each column is
// (group width - 10) / columns wide, the first 8 pixels from the left edge; the rows share
// the group height less one text height less 5, starting one text height plus one pixel
// below the top. Example: two entries in two columns of a 156 x 36 group at text height 13
// give (8, 14, 73, 18) and (81, 14, 73, 18).
QList<QRect> OptionButtonRects(QSize group, int textHeight, int count, int columns);

}  // namespace calvora
