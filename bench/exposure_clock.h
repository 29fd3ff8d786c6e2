// Timing of a window's first exposure against the launch time of its process, shared by the
// start-up probe of the program and the bare yardstick window.
#pragma once

class QWidget;

namespace calvora {

// The launch time passed as the first argument (seconds since the epoch, fractional).
double LaunchTime(int argc, char** argv);

// When `window` is first exposed, prints the milliseconds since `launched` and the resident
// memory in KiB at that moment, then quits the loop.
void ReportFirstExposure(QWidget& window, double launched);

}  // namespace calvora
