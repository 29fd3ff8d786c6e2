// Runs a window's own recolouring whenever the application's palette changes, as it does when
// the desktop's theme changes while the program runs (light to dark, or back).
#pragma once

#include <functional>

class QObject;

namespace calvora {

// `recolour` runs after each change of the application's palette, for as long as `owner` lives.
void OnPaletteChange(QObject* owner, std::function<void()> recolour);

}  // namespace calvora
