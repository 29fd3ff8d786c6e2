// Loading the window's pictures from the compiled-in resources.
#include "ui/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

// The resources live in this static library; the linker keeps them only when referenced.
static void InitWindowResources() {
  Q_INIT_RESOURCE(window);
}

namespace calvora {
namespace {

void EnsureResources() {
  static const bool done = (InitWindowResources(), true);
  (void)done;
}

QString ResourceName(Glyph glyph) {
  switch (glyph) {
    case Glyph::Close:
      return QStringLiteral(":/glyphs/close");
    case Glyph::Help:
      return QStringLiteral(":/glyphs/help");
    case Glyph::Defaults:
      return QStringLiteral(":/glyphs/defaults");
  }
  return {};
}

// One drawing, read by Qt's own PNG reader. Allowed to guess, the reader would load every image
// plugin to ask whether it reads PNG, which costs the start-up time and memory of libraries the
// window never uses. The reader takes the density from an "@2x" in the name.
void AddPicture(QIcon& icon, const QString& fileName) {
  QImageReader reader(fileName, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
}

// Both drawings of a picture, named "<name>.png" and "<name>@2x.png". Qt would add the second
// by itself only when the program starts on a dense screen; added here, a window moved to a
// denser screen draws it too. The icon hands out the drawing nearest to the size asked for.
void AddBothDensities(QIcon& icon, const QString& name) {
  AddPicture(icon, name + QStringLiteral(".png"));
  AddPicture(icon, name + QStringLiteral("@2x.png"));
}

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
  EnsureResources();
  QIcon icon;
  AddBothDensities(icon, ResourceName(glyph));
  return icon;
}

QIcon MainIcon() {
  EnsureResources();
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    AddBothDensities(icon, QStringLiteral(":/icon/%1").arg(size));
  }
  return icon;
}

}  // namespace calvora
