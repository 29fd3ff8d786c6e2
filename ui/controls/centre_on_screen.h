// Places a top-level window in the middle of a screen, frame included.
#pragma once

class QScreen;
class QWidget;

namespace calvora {

// Centres `window` on `screen`; a window larger than the screen keeps its top-left corner on it.
// Nothing happens without a screen.
void CentreOnScreen(QWidget& window, const QScreen* screen);

}  // namespace calvora
