// The main window's font and the colours taken from the platform palette.
#include "ui/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "look/contrast.h"
#include "ui/layout_scale.h"
#include "window_model/controls.h"

namespace calvora {
namespace {

constexpr char kDesignedFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr char kDesignedFamily[] = "MS Sans Serif";
constexpr int kPixelSize = 11;
constexpr int kSmallestStandInSize = 8;
// The caption that runs longest for its room: it must end before its list, 146 pixels on.
constexpr char kTightestCaption[] = "Longueur focale de l'objectif :";
constexpr int kTightestCaptionRoom = 144;
constexpr char kTintedProperty[] = "calvoraTinted";

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// Registers the designed font once per process; false when the file is missing or unreadable.
bool DesignedFontLoaded() {
  static const bool loaded = QFontDatabase::addApplicationFont(kDesignedFontFile) >= 0;
  return loaded;
}

double MinimumContrast(QPalette::ColorGroup group) {
  return group == QPalette::Disabled ? kDisabledTextContrast : kTextContrast;
}

// Arial's metrics (Liberation Sans, Arimo, Nimbus Sans) keep the labels closest to their
// designed widths; DejaVu runs wider. The character size is the largest, up to the designed 11
// pixels, whose line of text is no taller than the designed 13 and whose captions fit their
// room: the layout then keeps its designed size in logical pixels, and Qt scales it to the
// screen's density once.
QFont StandInFont() {
  QFont font;
  font.setFamilies({"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  for (int size = kPixelSize; size >= kSmallestStandInSize; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    if (metrics.height() <= LayoutScale::kDesignedTextHeight &&
        metrics.horizontalAdvance(QString::fromUtf8(kTightestCaption)) <= kTightestCaptionRoom) {
      break;
    }
  }
  return font;
}

}  // namespace

QFont WindowFont() {
  return WindowFont(DesignedFontLoaded());
}

QFont WindowFont(bool designedFontAvailable) {
  // The designed font holds bitmaps for 96 dpi only (and two larger sizes that Qt does not pick
  // for a scaled screen): on a denser screen its small bitmaps would be drawn spaced out.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const bool designedDensity = screen == nullptr || screen->devicePixelRatio() == 1.0;
  if (!designedDensity || !designedFontAvailable || !DesignedFontLoaded()) return StandInFont();
  QFont font(kDesignedFamily);
  font.setPixelSize(kPixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int TextHeight(const QFont& font) {
  return QFontMetrics(font).height();
}

int LayoutTextHeight(const QFont& font) {
  return std::max(TextHeight(font), LayoutScale::kDesignedTextHeight);
}

QColor InfoBackground() {
  return QApplication::palette().color(QPalette::ToolTipBase);
}

QColor TintColour() {
  return QColor(static_cast<int>(kTintColour & 0xFF), static_cast<int>((kTintColour >> 8) & 0xFF),
                static_cast<int>((kTintColour >> 16) & 0xFF));
}

// The tooltip's background goes with the tooltip's text, group by group: a dark theme that keeps
// a pale tooltip keeps its dark tooltip text too.
void PaintResultBox(QWidget* box, bool tinted) {
  const QPalette theme = QApplication::palette();
  QPalette palette = box->palette();
  for (const QPalette::ColorGroup group : kGroups) {
    const QColor ground = tinted ? TintColour() : theme.color(group, QPalette::ToolTipBase);
    palette.setColor(group, QPalette::Base, ground);
    palette.setColor(
        group, QPalette::Text,
        ReadableOn(ground, theme.color(group, QPalette::ToolTipText), MinimumContrast(group)));
  }
  box->setProperty(kTintedProperty, tinted);
  // Each calculation pass paints every box: a repaint only where the colours change.
  if (palette != box->palette()) box->setPalette(palette);
}

bool IsTinted(const QWidget* box) {
  return box->property(kTintedProperty).toBool();
}

QColor HotLight() {
  const QPalette theme = QApplication::palette();
  return ReadableOn(theme.color(QPalette::Window), theme.color(QPalette::Link));
}

void PaintFootnote(QWidget* label) {
  QPalette footnote = label->palette();
  footnote.setColor(QPalette::WindowText, HotLight());
  label->setPalette(footnote);
}

void MakeTextsReadable(QWidget* window) {
  static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kPairs[] = {
      {QPalette::WindowText, QPalette::Window},
      {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button},
      {QPalette::HighlightedText, QPalette::Highlight},
  };
  const QPalette theme = QApplication::palette();
  QPalette palette = theme;
  for (const QPalette::ColorGroup group : kGroups) {
    for (const auto& [text, ground] : kPairs) {
      palette.setColor(
          group, text,
          ReadableOn(theme.color(group, ground), theme.color(group, text), MinimumContrast(group)));
    }
  }
  window->setPalette(palette);
}

}  // namespace calvora
