// Launch time reading and first-exposure report for the start-up benchmark.
#include "bench/exposure_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace calvora {
namespace {

double Now() {
  return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// The process's resident memory in KiB (VmRSS of /proc/self/status), 0 where there is none.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// Watches the native window for its first Expose event with visible content.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QWindow* window, double launched) : QObject(window), launched_(launched) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      std::printf("%.1f %ld\n", (Now() - launched_) * 1000.0, ResidentKiB());
      std::fflush(stdout);
      QCoreApplication::exit(0);
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  double launched_;
};

}  // namespace

double LaunchTime(int argc, char** argv) {
  return argc > 1 ? std::strtod(argv[1], nullptr) : Now();
}

void ReportFirstExposure(QWidget& window, double launched) {
  window.winId();  // creates the native window, so that its events can be watched
  QWindow* handle = window.windowHandle();
  handle->installEventFilter(new ExposureWatch(handle, launched));
}

}  // namespace calvora
