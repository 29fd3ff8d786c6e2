// Drops of files taken before the widget under them sees them.
#include "ui/planning/photo_drops.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace calvora {

// Catches drags and drops of local files before the widgets that would otherwise handle them.
// watch installs one object as event filter on a window and its drop-taking descendants. From then
// on eventFilter asks DroppedFiles, at every stage of a drag, whether local files are carried: if
// so it accepts and consumes the event, and a drop goes on to open_; if not, the widget gets the
// event as usual.
QStringList DroppedFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

PhotoDrops::PhotoDrops(std::function<void(const QStringList&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

void PhotoDrops::watch(QWidget* window) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  // Only descendants that exist and accept drops at this moment get the filter, so the window has
  // to be built first.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
}

bool PhotoDrops::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DroppedFiles(drag->mimeData()).isEmpty()) break;
      // Announces a copy to the drag's source, which might remove its files after a move.
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = DroppedFiles(drop->mimeData());
      if (files.isEmpty()) break;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (open_) open_(files);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace calvora
