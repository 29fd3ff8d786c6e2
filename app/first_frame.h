// Work that the first frame of the main window does not show, run as soon as it is on screen.
#pragma once

#include <functional>

class QWidget;

namespace calvora {

// Runs `task` once, from the event loop, right after `window` has been painted for the first
// time.
void AfterFirstFrame(QWidget& window, std::function<void()> task);

}  // namespace calvora
