// Every text of both windows stays readable under the desktop's palette, light or dark: WCAG
// contrast of at least 4.5:1 for text and 3:1 for disabled text, measured on the colours the
// widgets are drawn with, for the palettes desktops hand Qt and for a theme chosen at run time.
#include <gtest/gtest.h>

#include <QStyle>
#include <QTextBlock>
#include <cstdio>

#include "help/page_aide.h"
#include "look/contrast.h"
#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// A dark desktop palette: dark grounds, light texts, and the tooltip roles given separately.
QPalette Dark(const QColor& tooltipGround, const QColor& tooltipText, const QColor& link) {
  QPalette p(QColor(220, 220, 220), QColor(53, 53, 53));  // button text and button
  const auto both = [&p](QPalette::ColorRole role, const QColor& active, const QColor& disabled) {
    p.setColor(QPalette::Active, role, active);
    p.setColor(QPalette::Inactive, role, active);
    p.setColor(QPalette::Disabled, role, disabled);
  };
  both(QPalette::Window, QColor(53, 53, 53), QColor(53, 53, 53));
  both(QPalette::WindowText, QColor(238, 238, 236), QColor(85, 85, 85));  // disabled too dim
  both(QPalette::Base, QColor(45, 45, 45), QColor(50, 50, 50));
  both(QPalette::Text, QColor(255, 255, 255), QColor(90, 90, 90));
  both(QPalette::ToolTipBase, tooltipGround, tooltipGround);
  both(QPalette::ToolTipText, tooltipText, tooltipText);
  both(QPalette::Link, link, link);
  return p;
}

// The palettes: Qt's light one; GNOME's dark theme as Qt's GTK theme hands it over (dark
// window, the light tooltip of the base palette); a theme with dark tooltips too; and a theme
// that pairs a light tooltip with light text.
constexpr const char* kThemes[] = {"Light", "DarkWithLightTooltips", "DarkTooltips",
                                   "TooltipTextUnpaired"};

// Built once the application exists, which the light palette needs.
QPalette ThemePalette(std::size_t index) {
  switch (index) {
    case 0:
      return QApplication::style()->standardPalette();
    case 1:
      return Dark(QColor(255, 255, 220), Qt::black, QColor(0, 0, 255));
    case 2:
      return Dark(QColor(30, 30, 30), QColor(240, 240, 240), QColor(0, 0, 255));
    default:
      return Dark(QColor(255, 255, 220), QColor(250, 250, 250), QColor(0, 0, 255));
  }
}

double Contrast(QWidget* widget, QPalette::ColorGroup group, QPalette::ColorRole text,
                QPalette::ColorRole ground) {
  const QPalette p = widget->palette();
  return ContrastRatio(p.color(group, text), p.color(group, ground));
}

class ThemeTest : public WindowTest, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    previous_ = QApplication::palette();
    name_ = kThemes[GetParam()];
    palette_ = ThemePalette(GetParam());
    QApplication::setPalette(palette_);
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setPalette(previous_);
  }

  const char* name_ = nullptr;
  QPalette palette_;

 private:
  QPalette previous_;
};

// The lowest contrast of each kind of text in the main window, with a tinted result among them.
struct Lowest {
  double labels = 21, disabledLabels = 21, inputs = 21, disabledInputs = 21, results = 21,
         tintedResults = 21;
};

Lowest Measure(BaseWindow& w) {
  Lowest low;
  const auto keep = [](double& lowest, double value) { lowest = std::min(lowest, value); };
  for (QLabel* label : w.findChildren<QLabel*>()) {
    if (label->isEnabled()) {
      keep(low.labels, Contrast(label, QPalette::Active, QPalette::WindowText, QPalette::Window));
    } else {
      keep(low.disabledLabels,
           Contrast(label, QPalette::Disabled, QPalette::WindowText, QPalette::Window));
    }
  }
  for (EditBox* input : w.findChildren<EditBox*>()) {
    keep(low.inputs, Contrast(input, QPalette::Active, QPalette::Text, QPalette::Base));
    keep(low.disabledInputs, Contrast(input, QPalette::Disabled, QPalette::Text, QPalette::Base));
  }
  for (QLineEdit* box : {w.HyperFoc, w.Gr, w.FocEquival, w.ChObjV}) {
    double& lowest = IsTinted(box) ? low.tintedResults : low.results;
    keep(lowest, Contrast(box, QPalette::Active, QPalette::Text, QPalette::Base));
    keep(lowest, Contrast(box, QPalette::Inactive, QPalette::Text, QPalette::Base));
  }
  return low;
}

void ExpectReadable(const Lowest& low, const char* theme) {
  std::printf(
      "%-22s labels %5.2f  disabled labels %5.2f  inputs %5.2f  disabled inputs %5.2f  "
      "results %5.2f  tinted results %5.2f\n",
      theme, low.labels, low.disabledLabels, low.inputs, low.disabledInputs, low.results,
      low.tintedResults);
  EXPECT_GE(low.labels, kTextContrast);
  EXPECT_GE(low.disabledLabels, kDisabledTextContrast);
  EXPECT_GE(low.inputs, kTextContrast);
  EXPECT_GE(low.disabledInputs, kDisabledTextContrast);
  EXPECT_GE(low.results, kTextContrast);
  EXPECT_GE(low.tintedResults, kTextContrast);
}

void MakeSomeResultsUncomputable(BaseWindow& w) {
  w.Distance->setText("x");
  ASSERT_TRUE(IsTinted(w.Gr));
  ASSERT_EQ(w.Gr->palette().color(QPalette::Base), TintColour());  // the tint is kept exactly
  ASSERT_FALSE(IsTinted(w.HyperFoc));
}

TEST_P(ThemeTest, MainWindowTextsAreReadable) {
  BaseWindow& w = create();
  MakeSomeResultsUncomputable(w);
  ExpectReadable(Measure(w), name_);
}

// The help text, in its own colours (blue headings, red caution) and the viewer's.
TEST_P(ThemeTest, HelpTextIsReadable) {
  TPageAide page;
  page.FormCreate();
  const QColor ground = page.InfoAide->palette().color(QPalette::Base);
  double lowest = Contrast(page.InfoAide, QPalette::Active, QPalette::Text, QPalette::Base);
  int coloured = 0;
  for (QTextBlock block = page.InfoAide->document()->begin(); block.isValid();
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
      ++coloured;
      lowest = std::min(lowest, ContrastRatio(format.foreground().color(), ground));
    }
  }
  std::printf("%-22s help text %5.2f\n", name_, lowest);
  EXPECT_GT(coloured, 0) << "the document's headings are coloured";
  EXPECT_GE(lowest, kTextContrast);
}

// A theme chosen while the window is open: its colours are taken up, still readable, and the
// tinted boxes stay tinted.
TEST_P(ThemeTest, ThemeChosenAtRunTimeIsFollowed) {
  QApplication::setPalette(QApplication::style()->standardPalette());
  BaseWindow& w = create();
  MakeSomeResultsUncomputable(w);
  QApplication::setPalette(palette_);
  EXPECT_EQ(w.palette().color(QPalette::Window), palette_.color(QPalette::Window));
  EXPECT_EQ(w.Gr->palette().color(QPalette::Base), TintColour());
  EXPECT_EQ(w.HyperFoc->palette().color(QPalette::Base), palette_.color(QPalette::ToolTipBase));
  ExpectReadable(Measure(w), name_);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ThemeTest, ::testing::Range<std::size_t>(0, std::size(kThemes)),
                         [](const auto& row) { return std::string(kThemes[row.param]); });

}  // namespace
}  // namespace calvora
