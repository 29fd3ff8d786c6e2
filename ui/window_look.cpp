// The main window's font and the colours taken from the platform palette.
#include "ui/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "calc/controls.h"

namespace calvora {
namespace {

constexpr char kDesignedFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr char kDesignedFamily[] = "MS Sans Serif";
constexpr int kPixelSize = 11;

// Registers the designed font once per process; false when the file is missing or unreadable.
bool DesignedFontLoaded() {
  static const bool loaded = QFontDatabase::addApplicationFont(kDesignedFontFile) >= 0;
  return loaded;
}

}  // namespace

QFont WindowFont() {
  QFont font;
  // The designed font holds bitmaps for one density only: on a denser screen Qt would draw its
  // small bitmaps spaced out, so a scalable font stands in and the layout follows its height.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const bool designedDensity = screen == nullptr || screen->devicePixelRatio() == 1.0;
  if (designedDensity && DesignedFontLoaded()) {
    font.setFamily(kDesignedFamily);
  } else {
    // Arial's metrics (Nimbus Sans, Liberation Sans) keep the labels closest to their designed
    // widths; DejaVu runs wider.
    font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arimo", "DejaVu Sans"});
  }
  font.setPixelSize(kPixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int TextHeight(const QFont& font) {
  return QFontMetrics(font).height();
}

QColor InfoBackground() {
  return QApplication::palette().color(QPalette::ToolTipBase);
}

QColor TintColour() {
  return QColor(static_cast<int>(kTintColour & 0xFF), static_cast<int>((kTintColour >> 8) & 0xFF),
                static_cast<int>((kTintColour >> 16) & 0xFF));
}

void SetFieldColour(QWidget* field, const QColor& colour) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, colour);
  field->setPalette(palette);
}

QColor HotLight() {
  return QApplication::palette().color(QPalette::Link);
}

}  // namespace calvora
