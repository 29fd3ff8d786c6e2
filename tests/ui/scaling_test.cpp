// The windows on a scaled screen: CTest runs this program once per device-pixel ratio
// (QT_SCALE_FACTOR on the offscreen platform, the same ratio in CALVORA_TEST_RATIO, which the
// screen must report: a run at another ratio fails rather than passing at 1). At each ratio both
// windows keep their designed logical size, so that the screen shows them at that size times the
// ratio, and every text fits the control that shows it, in French and in English, with the
// designed font and with the stand-in used without it.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <tuple>

#include "help/page_aide.h"
#include "tests/ui/window_fixture.h"
#include "text/catalogue.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// The ratio this run was started for.
double Ratio() {
  static const double ratio = qEnvironmentVariable("CALVORA_TEST_RATIO").toDouble();
  return ratio;
}

TEST(ScreenTest, ReportsTheRatioTheRunWasStartedWith) {
  ASSERT_GT(Ratio(), 0) << "CALVORA_TEST_RATIO is not set";
  EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), Ratio());
}

// The size in device pixels that a window of this logical size takes on the screen.
QSize DeviceSize(QWidget& window) {
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  return window.grab().size();
}

void ExpectScaled(const QSize& device, const QSize& designed, const char* what) {
  const double r = Ratio();
  EXPECT_NEAR(device.width(), designed.width() * r, 2) << what << " at " << r;
  EXPECT_NEAR(device.height(), designed.height() * r, 2) << what << " at " << r;
}

// How far the ink of `text` reaches to the right, in logical pixels, drawn from x = 0 at the
// screen's ratio: the glyphs are drawn at the device's size, where hinting may widen them.
double InkRight(const QFont& font, const QString& text) {
  const double r = Ratio();
  const QFontMetrics metrics(font);
  QImage image(static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 40) * r)),
               static_cast<int>(std::ceil(metrics.height() * r)), QImage::Format_RGB32);
  image.setDevicePixelRatio(r);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, metrics.ascent()), text);
  painter.end();
  for (int x = image.width() - 1; x >= 0; --x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return (x + 1) / r;
    }
  }
  return 0;
}

class ScalingTest : public WindowTest,
                    public ::testing::WithParamInterface<std::tuple<bool, Language>> {
 protected:
  // With the designed font where the screen and the system allow it, or with the stand-in.
  BaseWindow& build() {
    UseLanguage(language());
    window_ = std::make_unique<BaseWindow>(WindowFont(std::get<0>(GetParam())));
    return *window_;
  }
  Language language() const { return std::get<1>(GetParam()); }
  void TearDown() override {
    WindowTest::TearDown();
    UseLanguage(Language::French);
  }
};

TEST_P(ScalingTest, MainWindowTakesItsDesignedSizeTimesTheRatio) {
  BaseWindow& w = build();
  EXPECT_EQ(w.size(), QSize(681, 297));
  ExpectScaled(DeviceSize(w), {681, 297}, "main window");
}

TEST(HelpScalingTest, HelpWindowTakesItsDesignedSizeTimesTheRatio) {
  TPageAide page;
  EXPECT_EQ(page.size(), QSize(711, 674));
  ExpectScaled(DeviceSize(page), {711, 674}, "help window");
}

// A label's caption ends inside the label, and no label runs into another control of its
// group; the other-format caption, which lies under its two edits by design, is checked on its
// own (layout_test.cpp).
TEST_P(ScalingTest, LabelsFitAndOverlapNothing) {
  BaseWindow& w = build();
  w.FrmDiff->setEnabled(true);
  for (QLabel* label : w.findChildren<QLabel*>()) {
    if (label == w.FrmDiff) continue;
    const std::string name = label->text().toStdString();
    EXPECT_LE(InkRight(label->font(), label->text()), label->width() + 0.5) << name;
    const QWidget* parent = label->parentWidget();
    EXPECT_TRUE(parent->rect().contains(label->geometry())) << name;
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == label || other == w.FrmDiff) continue;
      EXPECT_FALSE(label->geometry().intersects(other->geometry()))
          << name << " overlaps " << other->accessibleName().toStdString();
    }
  }
}

// Buttons, option buttons and group frames show their whole caption; a field is tall enough for
// a line of its text.
TEST_P(ScalingTest, CaptionsAndFieldsShowTheirWholeText) {
  BaseWindow& w = build();
  DeviceSize(w);  // shown: the option buttons take their places
  for (GlyphButton* button : {w.Aide, w.ValDef, w.BitBtn2}) {
    QString caption = button->text();
    caption.remove(u'&');
    const int needed = 18 + GlyphButton::kGlyphSpacing +
                       static_cast<int>(std::ceil(InkRight(button->font(), caption)));
    EXPECT_LE(needed + 4, button->width()) << caption.toStdString();
  }
  for (QRadioButton* option : w.CalculCoC->findChildren<QRadioButton*>()) {
    EXPECT_LE(option->sizeHint().width(), option->width()) << option->text().toStdString();
  }
  for (QGroupBox* group : w.findChildren<QGroupBox*>()) {
    EXPECT_LT(InkRight(group->font(), group->title()) + 16, group->width())
        << group->title().toStdString();
  }
  for (QLineEdit* field : w.findChildren<QLineEdit*>()) {
    QWidget* control = qobject_cast<QComboBox*>(field->parentWidget()) != nullptr
                           ? field->parentWidget()
                           : static_cast<QWidget*>(field);
    EXPECT_GE(control->height(), QFontMetrics(field->font()).height() + 6)
        << control->accessibleName().toStdString();
  }
}

// A list's entries fit its text field, and the words the calculation writes fit their boxes.
TEST_P(ScalingTest, EntriesAndResultWordsShowWhole) {
  BaseWindow& w = build();
  DeviceSize(w);
  for (ListBox* list : {w.Format, w.Focale, w.Ouverture}) {
    const QLineEdit* field = list->lineEdit();
    for (int k = 0; k < list->count(); ++k) {
      EXPECT_LE(InkRight(field->font(), list->itemText(k)) + 4, field->width())
          << list->itemText(k).toStdString();
    }
  }
  for (const std::string_view word : {"Infini", "Infinie"}) {
    const QString shown = FromUtf8(Translated(language(), "results", word));
    EXPECT_LE(InkRight(w.DistMax->font(), shown) + 6, w.DistMax->width()) << shown.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    FontsAndLanguages, ScalingTest,
    ::testing::Combine(::testing::Bool(), ::testing::Values(Language::French, Language::English)),
    [](const auto& row) {
      return std::string(std::get<0>(row.param) ? "DesignedFontInstalled" : "DesignedFontMissing") +
             (std::get<1>(row.param) == Language::English ? "English" : "French");
    });

}  // namespace
}  // namespace calvora
