// Photos into the Planification window's Photo tool: dropped on the main window or on the
// Planification window, or named when Calvora starts; the tool's button sets the main window's
// inputs through its controls, each list's event raised as the user's choice raises it.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "photo/photo_source.h"

namespace calvora {

class BaseWindow;
class PhotoDrops;
class PlanningLink;
class PlanningWindow;

class PhotoLink : public QObject {
  Q_OBJECT

 public:
  // `photos`: what the files are read with.
  PhotoLink(BaseWindow& base, PlanningLink& planning, std::unique_ptr<PhotoSource> photos);
  ~PhotoLink() override;

  // Shows the Planification window on its Photo tool with `files` added, the keys to its rows.
  void open(const QStringList& files);

 private:
  void equip(PlanningWindow& window);

  BaseWindow& base_;
  PlanningLink& planning_;
  std::unique_ptr<PhotoSource> photos_;
  PhotoDrops* drops_;
};

}  // namespace calvora
