// The ways photos come in, and the calculator set from one.
#include "ui/planning/photo_link.h"

#include <QTabWidget>
#include <QTableWidget>

#include "ui/base_window.h"
#include "ui/planning/photo_drops.h"
#include "ui/planning/photo_tool.h"
#include "ui/planning/planning_link.h"
#include "ui/planning/planning_window.h"
#include "ui/qt_controls.h"
#include "window_model/photo_choice.h"

namespace calvora {

PhotoLink::PhotoLink(BaseWindow& base, PlanningLink& planning, std::unique_ptr<PhotoSource> photos)
    : base_(base),
      planning_(planning),
      photos_(std::move(photos)),
      drops_(new PhotoDrops([this](const QStringList& files) { open(files); }, this)) {
  drops_->watch(&base);
  connect(&planning, &PlanningLink::windowMade, this, &PhotoLink::equip);
  if (planning.hasWindow()) equip(planning.window());
}

// The window outlives this link (it is the main window's child): it keeps nothing of it.
PhotoLink::~PhotoLink() {
  if (!planning_.hasWindow()) return;
  planning_.window().photos()->setApply({});
  planning_.window().photos()->setSource(nullptr);
}

void PhotoLink::equip(PlanningWindow& window) {
  drops_->watch(&window);
  PhotoTool* tool = window.photos();
  tool->setSource(photos_.get());
  tool->setApply([this](const WindowChoice& choice) {
    SetInputs(choice, base_.controls(), base_.logic());
    // The list setters raise nothing the Planification window hears: its camera follows now.
    if (planning_.hasWindow()) planning_.window().follow();
  });
}

void PhotoLink::open(const QStringList& files) {
  PlanningWindow& window = planning_.window();
  window.photos()->addFiles(files);
  window.tabs()->setCurrentWidget(window.photosPage());
  planning_.open();
  // The keys go to the photos just opened.
  window.photos()->table()->setFocus();
}

}  // namespace calvora
