// The window's pictures from the program's resources: the three button glyphs and the
// application icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace calvora {

enum class Glyph { Close, Help, Defaults };

// A glyph as drawn, on its ground colour; the button makes the ground transparent.
QPixmap GlyphPixmap(Glyph glyph);

// MAINICON: 32 x 32 pixels, 16 colours.
QIcon MainIcon();

}  // namespace calvora
