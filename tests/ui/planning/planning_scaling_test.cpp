// The Planification window on a scaled screen (one run per device-pixel ratio, as the main
// window's scaling test): it fits the screen, and every label, button, list and tab shows its
// whole text, in French and in English, as it opens and at its smallest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calc/tables.h"
#include "text/catalogue.h"
#include "ui/planning/planning_window.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

// Every text of the window's open tab shown whole, each tab in turn.
void ExpectEveryTextWhole(PlanningWindow& window, const std::string& when) {
  for (int tab = 0; tab < window.tabs()->count(); ++tab) {
    window.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width())
          << when << ": " << label->text().toStdString();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      EXPECT_GE(button->width(), button->sizeHint().width())
          << when << ": " << button->text().toStdString();
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
      if (!list->isVisible()) continue;
      EXPECT_GE(list->width(), list->sizeHint().width())
          << when << ": " << list->currentText().toStdString();
    }
  }
  const QTabBar* bar = window.tabs()->tabBar();
  for (int tab = 0; tab < bar->count(); ++tab) {
    EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
        << when << ": " << bar->tabText(tab).toStdString();
  }
}

class PlanningScalingTest : public ::testing::TestWithParam<Language> {
 protected:
  void TearDown() override { UseLanguage(Language::French); }
};

TEST_P(PlanningScalingTest, FitsTheScreenAndShowsEveryTextWhole) {
  const double ratio = qEnvironmentVariable("CALVORA_TEST_RATIO").toDouble();
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
  UseLanguage(GetParam());
  QTemporaryDir folder;
  QStringList formats;
  for (const std::string& entry : ListEntries(List::Format)) {
    formats << QString::fromStdString(std::string(Translated(GetParam(), "window", entry)));
  }
  PlanningWindow window(
      formats,
      [] {
        return WindowCamera{8, {}, {}, "50", {}};
      },
      QStringLiteral(","), folder.filePath(QStringLiteral("Planification.txt")).toStdString());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QSize screen = window.screen()->availableSize();
  EXPECT_LE(window.width(), screen.width()) << ratio;
  ExpectEveryTextWhole(window, "as it opens");
  // At its smallest the window scrolls rather than squeezes its texts.
  window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
  QApplication::processEvents();
  ExpectEveryTextWhole(window, "at its smallest");
}

INSTANTIATE_TEST_SUITE_P(Languages, PlanningScalingTest,
                         ::testing::Values(Language::French, Language::English),
                         [](const auto& language) {
                           return std::string(LanguageTag(language.param));
                         });

}  // namespace
}  // namespace calvora
