// The application object hears of every palette change; widgets whose colours were set one by
// one are not all told, so the window watches the application.
#include "look/theme_change.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>

namespace calvora {
namespace {

class PaletteWatcher : public QObject {
 public:
  PaletteWatcher(QObject* owner, std::function<void()> recolour)
      : QObject(owner), recolour_(std::move(recolour)) {
    QGuiApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QGuiApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
      recolour_();
    }
    return false;
  }

 private:
  std::function<void()> recolour_;
};

}  // namespace

void OnPaletteChange(QObject* owner, std::function<void()> recolour) {
  new PaletteWatcher(owner, std::move(recolour));
}

}  // namespace calvora
