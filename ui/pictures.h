// The window's pictures from the program's resources: the three button glyphs and the
// application icon, each drawn for 1x and 2x screens.
#pragma once

#include <QIcon>

namespace calvora {

enum class Glyph { Close, Help, Defaults };

// A glyph on a transparent ground: 18 x 18 logical pixels for the close and help kinds,
// 16 x 16 for the defaults button, with a picture drawn at twice that for denser screens.
QIcon GlyphIcon(Glyph glyph);

// MAINICON at 16, 24, 32 and 48 logical pixels, each also drawn at 2x.
QIcon MainIcon();

}  // namespace calvora
