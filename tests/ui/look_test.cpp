// The window's pictures, colours and decimal separator.
#include <gtest/gtest.h>

#include "tests/ui/window_fixture.h"
#include "ui/decimal_separator.h"
#include "ui/pictures.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// Whether `dense` is `plain` doubled pixel for pixel: a picture blown up, not drawn for 2x.
bool IsBlownUp(const QImage& plain, const QImage& dense) {
  return plain.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .convertToFormat(QImage::Format_ARGB32) ==
         dense.convertToFormat(QImage::Format_ARGB32);
}

// Each glyph has its designed size, a transparent ground, and a drawing of its own at twice its
// size, which a dense screen gets.
TEST(PicturesTest, GlyphsAreDrawnForPlainAndDenseScreens) {
  const struct {
    Glyph glyph;
    QSize size;
  } glyphs[] = {{Glyph::Close, {18, 18}}, {Glyph::Help, {18, 18}}, {Glyph::Defaults, {16, 16}}};
  for (const auto& row : glyphs) {
    const QIcon icon = GlyphIcon(row.glyph);
    const QImage plain = icon.pixmap(row.size, 1.0).toImage();
    const QImage dense = icon.pixmap(row.size, 2.0).toImage();
    ASSERT_EQ(plain.size(), row.size);
    ASSERT_EQ(dense.size(), row.size * 2);
    EXPECT_EQ(qAlpha(plain.pixel(0, plain.height() - 1)), 0) << "transparent ground";
    int drawn = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) drawn += qAlpha(plain.pixel(x, y)) != 0;
    }
    EXPECT_GT(drawn, 20) << "the picture is drawn";
    EXPECT_FALSE(IsBlownUp(plain, dense));
  }
}

TEST(PicturesTest, IconIsDrawnAtEachSizeForPlainAndDenseScreens) {
  const QIcon icon = MainIcon();
  for (const int size : {16, 24, 32, 48}) {
    const QImage plain = icon.pixmap(QSize(size, size), 1.0).toImage();
    const QImage dense = icon.pixmap(QSize(size, size), 2.0).toImage();
    ASSERT_EQ(plain.size(), QSize(size, size));
    ASSERT_EQ(dense.size(), QSize(2 * size, 2 * size));
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0) << "round, on a transparent ground";
    EXPECT_FALSE(IsBlownUp(plain, dense)) << size;
  }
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
