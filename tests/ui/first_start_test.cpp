// The window as the user first meets it: without a settings file, and restarted from one.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

using FirstStartTest = WindowTest;

struct BoxShows {
  const char* name;
  QLineEdit* BaseWindow::*box;
  const char* text;
};

TEST_F(FirstStartTest, ShowsTheResultsOfTheDefaultsInTheNormalColour) {
  BaseWindow& w = create();
  const BoxShows expected[] = {
      {"FocEquival", &BaseWindow::FocEquival, "50 mm"},
      {"VitesseMin", &BaseWindow::VitesseMin, "1/55 s"},
      {"CercleConf", &BaseWindow::CercleConf, "0,0300 mm"},
      {"HyperFoc", &BaseWindow::HyperFoc, "14,880 m"},
      {"DistMin", &BaseWindow::DistMin, "5,993 m"},
      {"DistMax", &BaseWindow::DistMax, "30,180 m"},
      {"Calvora", &BaseWindow::Calvora, "24,190 m"},
      {"Gr", &BaseWindow::Gr, "0,005025"},
      {"ChObjH", &BaseWindow::ChObjH, "7,164 m"},
      {"ChObjV", &BaseWindow::ChObjV, "4,776 m"},
  };
  for (const BoxShows& row : expected) {
    QLineEdit* box = w.*row.box;
    EXPECT_EQ(box->text(), QString::fromUtf8(row.text)) << row.name;
    EXPECT_EQ(box->palette().color(QPalette::Base), InfoBackground()) << row.name;
    EXPECT_TRUE(box->isReadOnly()) << row.name;
  }
  EXPECT_EQ(w.Format->currentText(), "24 x 36 mm [35 mm]");
  EXPECT_EQ(w.Focale->currentText(), "50 mm");
  EXPECT_EQ(w.Ouverture->currentText(), "F/5,6");
  EXPECT_EQ(w.Distance->text(), "10");
  EXPECT_EQ(w.CalculCoC->itemIndex(), 0);
}

TEST_F(FirstStartTest, OtherValueControlsStartDisabledAndTheImposedCircleHidden) {
  BaseWindow& w = create();
  // The default distance ran FormatChange, which disabled the other-format controls.
  EXPECT_FALSE(w.FrmDiff->isEnabled());
  EXPECT_FALSE(w.FrmH->isEnabled());
  EXPECT_FALSE(w.FrmV->isEnabled());
  // Nothing at start-up runs FocaleChange.
  EXPECT_FALSE(w.AutreFoc->isEnabled());
  EXPECT_FALSE(w.FocDiff->isEnabled());
  EXPECT_TRUE(w.CConf->isHidden());
  EXPECT_FALSE(w.Label9->isHidden());
  EXPECT_FALSE(w.CercleConf->isHidden());
}

TEST_F(FirstStartTest, OpensCentredWithTheFocusOnTheCloseButton) {
  BaseWindow& w = createShown();
  EXPECT_EQ(QApplication::focusWidget(), w.BitBtn2);
  // The offscreen screen is 800 x 800 and puts a 2-pixel frame around the window's 681 x 297:
  // the frame's 685 x 301 is centred at ((800 - 685) / 2, (800 - 301) / 2).
  ASSERT_EQ(w.screen()->geometry(), QRect(0, 0, 800, 800));
  EXPECT_EQ(w.frameGeometry(), QRect(57, 249, 685, 301));
}

TEST_F(FirstStartTest, IsAFixedDialogWithOnlyTheCloseBoxAndSystemMenu) {
  BaseWindow& w = create();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Profondeur de champ.   Ver 1.5"));
  EXPECT_EQ(w.size(), QSize(681, 297));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  const Qt::WindowFlags flags = w.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// Saved: "Autre focale" with its value, the imposed circle, format "Autre Format (mm)" and a
// distance; the list's other-value controls follow the event rules of the load.
TEST_F(FirstStartTest, RestartRestoresOtherFocalAndImposedModeWithTheirDesignedStates) {
  writeSettings({"12", "21", "5", "50", "36", "24", "0,03", "10", "1"});
  BaseWindow& w = create();
  EXPECT_EQ(w.Focale->currentText(), "Autre focale");
  EXPECT_EQ(w.FocDiff->text(), "50");
  // FocaleChange has not run: the edit that drives the focal length stays disabled.
  EXPECT_FALSE(w.FocDiff->isEnabled());
  EXPECT_FALSE(w.AutreFoc->isEnabled());
  // The distance line ran FormatChange while "Autre Format (mm)" was loaded.
  EXPECT_TRUE(w.FrmDiff->isEnabled());
  EXPECT_TRUE(w.FrmH->isEnabled());
  EXPECT_TRUE(w.FrmV->isEnabled());
  EXPECT_FALSE(w.CConf->isHidden());
  EXPECT_TRUE(w.Label9->isHidden());
  EXPECT_TRUE(w.CercleConf->isHidden());
  // 36 x 24 with a 50 mm focal length and 0,03 mm is exactly the default result.
  EXPECT_EQ(w.HyperFoc->text(), "14,880 m");
  EXPECT_EQ(w.FocEquival->text(), "50 mm");
}

TEST_F(FirstStartTest, RestartWithEmptyDistanceAndCircleLeavesTheSideEditsEnabled) {
  writeSettings({"3", "11", "5", "", "", "", "", "", "0"});
  BaseWindow& w = create();
  EXPECT_FALSE(w.FrmDiff->isEnabled());
  EXPECT_TRUE(w.FrmH->isEnabled());
  EXPECT_TRUE(w.FrmV->isEnabled());
}

}  // namespace
}  // namespace calvora
