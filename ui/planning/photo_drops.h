// Photos dropped on a window: the local files of a drop go to `open`, wherever on the window
// they fall (a field that would take a dropped text does not get the files' names). Drops of
// anything else are left to the widgets.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace calvora {

class PhotoDrops : public QObject {
  Q_OBJECT

 public:
  explicit PhotoDrops(std::function<void(const QStringList&)> open, QObject* parent = nullptr);

  // Takes the drops of files on `window` and on every widget of it that takes drops.
  void watch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QStringList&)> open_;
};

// The local files a drop carries, in its order; none for a drop of anything else.
QStringList DroppedFiles(const QMimeData* data);

}  // namespace calvora
