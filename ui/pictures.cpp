// Loading the window's pictures from the compiled-in resources.
#include "ui/pictures.h"

#include <QString>

// The resources live in this static library; the linker keeps them only when referenced.
static void InitWindowResources() {
  Q_INIT_RESOURCE(window);
}

namespace calvora {
namespace {

// Named, so that loading does not probe every image reader for the extensionless names.
constexpr char kFormat[] = "XPM";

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
  return QPixmap(ResourceName(glyph), kFormat);
}

QIcon MainIcon() {
  EnsureResources();
  return QIcon(QPixmap(QStringLiteral(":/MAINICON"), kFormat));
}

}  // namespace calvora
