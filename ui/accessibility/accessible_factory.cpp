// The factory: which widgets of the main window get which accessible interface.
#include "ui/accessibility/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/accessibility/list_accessible.h"
#include "ui/accessibility/result_box_accessible.h"
#include "ui/base_window.h"
#include "ui/controls/list_box.h"

namespace calvora {
namespace {

constexpr char kResultBoxProperty[] = "calvoraResultBox";
constexpr char kFrameProperty[] = "calvoraFrame";
constexpr char kPictureProperty[] = "calvoraPicture";

// Qt calls the factory for each class of an object's ancestry, most derived first; what it
// leaves (nullptr) goes to Qt's own interfaces.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
  // A plain top-level widget is a "filler" to AT-SPI; the program's windows are frames.
  if (key == QLatin1String(BaseWindow::staticMetaObject.className()) ||
      (key == QLatin1String("QWidget") && object->property(kFrameProperty).toBool())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (key == QLatin1String("QWidget") && object->property(kPictureProperty).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  if (key == QLatin1String(ListBox::staticMetaObject.className())) {
    return new ListAccessible(static_cast<ListBox*>(object));
  }
  if (key == QLatin1String("QLineEdit") && object->property(kResultBoxProperty).toBool()) {
    return new ResultBoxAccessible(static_cast<QLineEdit*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

void MarkAsResultBox(QLineEdit* box) {
  box->setProperty(kResultBoxProperty, true);
}

void MarkAsFrame(QWidget* window) {
  window->setProperty(kFrameProperty, true);
}

void MarkAsPicture(QWidget* picture) {
  picture->setProperty(kPictureProperty, true);
}

}  // namespace calvora
