// GlyphButton: the keys that press it, and how glyph and caption are drawn.
#include "ui/controls/glyph_button.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <optional>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/edit_box.h"

namespace calvora {
namespace {

using calvora::PrintTo;

const QColor kGround(192, 192, 255);  // the glyph's bottom-left colour, drawn transparent
const QRect kSquare(4, 4, 10, 10);    // the red part of the test glyph

// An 18 x 18 glyph on the lavender ground, with a red square or with nothing else.
QPixmap TestGlyph(bool withSquare) {
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(kGround);
  if (withSquare) QPainter(&image).fillRect(kSquare, Qt::red);
  return QPixmap::fromImage(image);
}

QImage Render(GlyphButton& button) {
  return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Columns from `first` to `last` (inclusive) holding pixels that match, in the middle rows.
struct Span {
  int first;
  int last;
};
template <typename Match>
std::optional<Span> ColumnsWhere(const QImage& image, Match match) {
  std::optional<Span> span;
  for (int x = 3; x < image.width() - 3; ++x)
    for (int y = 4; y < image.height() - 4; ++y)
      if (match(image.pixelColor(x, y))) {
        if (!span) span = Span{x, x};
        span->last = x;
        break;
      }
  return span;
}

bool IsRed(const QColor& c) {
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool IsInk(const QColor& c) {
  return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

class GlyphButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit_ = new EditBox(&window_);
    button_ = new GlyphButton("&Fermer", TestGlyph(true), &window_);
    button_->setGeometry(240, 60, 75, 25);
  }

  QWidget window_;
  EditBox* edit_ = nullptr;
  GlyphButton* button_ = nullptr;
};

TEST_F(GlyphButtonTest, GlyphAndCaptionAreCentredTogetherFourPixelsApart) {
  const QImage image = Render(*button_);
  const std::optional<Span> glyph = ColumnsWhere(image, IsRed);
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->last - glyph->first + 1, kSquare.width());
  const int glyphLeft = glyph->first - kSquare.left();
  const int glyphRight = glyphLeft + 17;

  const std::optional<Span> text = ColumnsWhere(image, [&](const QColor& c) { return IsInk(c); });
  ASSERT_TRUE(text);
  // The caption's ink starts right after the 4-pixel gap, give or take its side bearing.
  EXPECT_GE(text->first, glyphRight + 1 + GlyphButton::kGlyphSpacing);
  EXPECT_LE(text->first, glyphRight + 1 + GlyphButton::kGlyphSpacing + 2);
  // The margins left of the glyph and right of the caption are equal, within rounding.
  EXPECT_NEAR(glyphLeft, image.width() - 1 - text->last, 3);
}

TEST_F(GlyphButtonTest, BottomLeftColourIsTransparent) {
  const QImage image = Render(*button_);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_NE(image.pixelColor(x, y), kGround) << "at " << x << ", " << y;
}

TEST_F(GlyphButtonTest, DisabledGlyphIsGreyedNotHidden) {
  button_->setEnabled(false);
  const QImage disabled = Render(*button_);
  EXPECT_FALSE(ColumnsWhere(disabled, IsRed)) << "the glyph keeps its colours";

  GlyphButton blank("&Fermer", TestGlyph(false));
  blank.resize(button_->size());
  blank.setEnabled(false);
  EXPECT_NE(disabled, Render(blank)) << "the greyed glyph is not drawn";
}

struct PressKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int clicks;
};

class GlyphButtonKeyTest : public GlyphButtonTest,
                           public ::testing::WithParamInterface<PressKey> {};

TEST_P(GlyphButtonKeyTest, PressesTheFocusedButton) {
  ShowActive(window_);
  button_->setFocus();
  QSignalSpy clicked(button_, &GlyphButton::clicked);
  QTest::keyClick(button_, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(clicked.count(), GetParam().clicks);
  EXPECT_TRUE(window_.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, GlyphButtonKeyTest,
                         ::testing::Values(PressKey{"Return", Qt::Key_Return, {}, 1},
                                           PressKey{"Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                           PressKey{"Space", Qt::Key_Space, {}, 1},
                                           PressKey{"Escape", Qt::Key_Escape, {}, 0},
                                           PressKey{"CtrlReturn", Qt::Key_Return,
                                                    Qt::ControlModifier, 0}),
                         RowName());

// Even asked to, the button does not become the window's default: Enter in an edit box
// presses nothing.
TEST_F(GlyphButtonTest, IsNeverTheDefaultButton) {
  button_->setAutoDefault(true);
  ShowActive(window_);
  button_->setFocus();
  edit_->setFocus();
  QSignalSpy clicked(button_, &GlyphButton::clicked);
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_FALSE(button_->isDefault());
}

}  // namespace
}  // namespace calvora
