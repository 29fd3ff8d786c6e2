// The main window's font and system colours: the designed font where the system has it, a
// metric-close sans serif otherwise; the palette roles that stand for the designed colours.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace calvora {

// "MS Sans Serif" at 11-pixel characters, loaded from Debian's fonts-wine when it is installed
// (fontconfig does not list it) and the screen has the designed density; else the closest
// metric match among the usual scalable sans serifs.
QFont WindowFont();

// Height of a line of text in `font`; the layout is designed for 13.
int TextHeight(const QFont& font);

// The result boxes' normal background: the system's tooltip background.
QColor InfoBackground();
// A result that cannot be computed: exactly red 255, green 128, blue 64.
QColor TintColour();
// Gives an edit box its background colour.
void SetFieldColour(QWidget* field, const QColor& colour);

// The footnote's colour, the system's colour for hot-tracked items.
QColor HotLight();

}  // namespace calvora
