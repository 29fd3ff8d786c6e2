// The main window's font and colours: the designed font where the system has it, a metric-close
// sans serif of the designed text height otherwise; the palette roles that stand for the designed
// colours, each text kept readable on the background it is drawn on.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace calvora {

// "MS Sans Serif" at 11-pixel characters, loaded from Debian's fonts-wine when it is installed
// (fontconfig does not list it) and the screen has the designed density; else the stand-in.
QFont WindowFont();
// The same choice, with the designed font taken as missing when `designedFontAvailable` is
// false, as on a system without fonts-wine.
QFont WindowFont(bool designedFontAvailable);

// Height of a line of text in `font`; the layout is designed for 13.
int TextHeight(const QFont& font);
// The text height the layout is scaled for: a font up to the designed line fits the designed
// layout as it is, only a taller one needs more room.
int LayoutTextHeight(const QFont& font);

// The result boxes' normal background: the system's tooltip background.
QColor InfoBackground();
// A result that cannot be computed: exactly red 255, green 128, blue 64.
QColor TintColour();
// Gives a result box the tooltip colours, or the tint, with a text colour readable on either.
void PaintResultBox(QWidget* box, bool tinted);
bool IsTinted(const QWidget* box);

// The footnote's colour, the system's colour for hot-tracked items, readable on the window.
QColor HotLight();
void PaintFootnote(QWidget* label);

// Keeps every text role of `window`'s palette readable on the background it is drawn on (the
// theme's colours where they already are), in each state.
void MakeTextsReadable(QWidget* window);

}  // namespace calvora
