// Launch time reading and first-exposure report for the start-up benchmark.
#include "bench/exposure_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace calvora {
namespace {

double Now() {
  return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// Watches the native window for its first Expose event with visible content.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QWindow* window, double launched) : QObject(window), launched_(launched) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      std::printf("%.1f\n", (Now() - launched_) * 1000.0);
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
