// Running a task after a window's first paint.
#include "app/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace calvora {
namespace {

// Waits for the window's first paint, then queues the task behind it and goes away.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> task)
      : QObject(&window), task_(std::move(task)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so that the frame is finished and on screen before the task starts.
      QTimer::singleShot(0, watched, std::move(task_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> task) {
  new FirstPaintWatch(window, std::move(task));
}

}  // namespace calvora
