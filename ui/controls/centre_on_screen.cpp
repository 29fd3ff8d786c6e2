// Centring a window on a screen.
#include "ui/controls/centre_on_screen.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace calvora {

// Offsets the window from the screen's origin by half the spare room on each axis, never less than
// zero: 800 wide on 1920 gives 560.
void CentreOnScreen(QWidget& window, const QScreen* screen) {
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
              area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

}  // namespace calvora
