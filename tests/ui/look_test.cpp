// The window's pictures, colours and decimal separator.
#include <gtest/gtest.h>

#include <QSet>

#include "tests/ui/window_fixture.h"
#include "ui/decimal_separator.h"
#include "ui/pictures.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// Each glyph stands on a ground colour of its own, at its bottom-left pixel, that the
// picture uses nowhere else inside its drawing.
TEST(PicturesTest, GlyphsHaveTheirSizesAndTheirGroundAtTheBottomLeft) {
  const struct {
    Glyph glyph;
    QSize size;
    QColor ground;  // invalid: any
  } glyphs[] = {{Glyph::Close, {18, 18}, {}},
                {Glyph::Help, {18, 18}, {}},
                {Glyph::Defaults, {16, 16}, QColor(192, 192, 255)}};
  for (const auto& row : glyphs) {
    const QImage image = GlyphPixmap(row.glyph).toImage();
    ASSERT_EQ(image.size(), row.size);
    const QRgb ground = image.pixel(0, image.height() - 1);
    if (row.ground.isValid()) {
      EXPECT_EQ(QColor(ground), row.ground);
    }
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != ground;
    }
    EXPECT_GT(drawn, 20) << "the picture is drawn";
  }
}

TEST(PicturesTest, IconIs32PixelsIn16Colours) {
  const QImage icon = MainIcon().pixmap(32, 32).toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (qAlpha(icon.pixel(x, y)) != 0) colours.insert(icon.pixel(x, y));
    }
  }
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 4);
}

TEST(ColoursTest, TintIsExactlyTheMarkColour) {
  EXPECT_EQ(TintColour(), QColor(255, 128, 64));
}

TEST(DecimalSeparatorTest, ComesFromTheLocale) {
  const struct {
    QLocale locale;
    const char* separator;
  } rows[] = {{QLocale(QLocale::French, QLocale::France), ","},
              {QLocale(QLocale::German, QLocale::Germany), ","},
              {QLocale::c(), "."},
              {QLocale(QLocale::English, QLocale::UnitedStates), "."},
              {QLocale(QLocale::Arabic, QLocale::Egypt), "\xd9\xab"}};
  for (const auto& row : rows) {
    EXPECT_EQ(DecimalSeparator(row.locale), row.separator) << row.locale.name().toStdString();
  }
}

// A change of the regional settings reaches the window as a locale change: from then on
// numbers are read and written with the new separator, and the results at once show it.
TEST_F(WindowTest, LocaleChangeSwitchesTheSeparatorAndRewritesTheResults) {
  BaseWindow& w = create();
  ASSERT_EQ(w.HyperFoc->text(), "14,880 m");
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&w, &change);
  QLocale::setDefault(previous);
  EXPECT_EQ(w.logic().separator(), ".");
  EXPECT_EQ(w.HyperFoc->text(), "14.880 m");
  EXPECT_EQ(w.DistMax->text(), "30.180 m");
}

}  // namespace
}  // namespace calvora
