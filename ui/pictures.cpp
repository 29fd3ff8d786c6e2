// Loading the window's pictures from the compiled-in resources.
#include "ui/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QString>

// The resources live in this static library; the linker keeps them only when referenced.
static void InitWindowResources() {
  Q_INIT_RESOURCE(window);
}

namespace calvora {
namespace {

constexpr char kFormat[] = "XPM";

// Reads with the named format's reader alone: with detection on, Qt would first load every
// image-format plugin (and the libraries they link) to ask each whether it reads XPM.
QPixmap ReadPicture(const QString& name) {
  QImageReader reader(name, kFormat);
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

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

}  // namespace

QPixmap GlyphPixmap(Glyph glyph) {
  EnsureResources();
  return ReadPicture(ResourceName(glyph));
}

QIcon MainIcon() {
  EnsureResources();
  return QIcon(ReadPicture(QStringLiteral(":/MAINICON")));
}

}  // namespace calvora
