// The Planification window on a scaled screen (one run per device-pixel ratio, as the main
// window's scaling test): it fits the screen, and every label, button, list and tab shows its
// whole text.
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
#include "ui/planning/planning_window.h"

namespace calvora {
namespace {

TEST(PlanningScalingTest, FitsTheScreenAndShowsEveryTextWhole) {
  const double ratio = qEnvironmentVariable("CALVORA_TEST_RATIO").toDouble();
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
  QTemporaryDir folder;
  QStringList formats;
  for (const std::string& entry : ListEntries(List::Format))
    formats << QString::fromStdString(entry);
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
  for (int tab = 0; tab < window.tabs()->count(); ++tab) {
    window.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
      if (!list->isVisible()) continue;
      EXPECT_GE(list->width(), list->sizeHint().width()) << list->currentText().toStdString();
    }
  }
  const QTabBar* bar = window.tabs()->tabBar();
  for (int tab = 0; tab < bar->count(); ++tab) {
    EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
        << bar->tabText(tab).toStdString();
  }
}

}  // namespace
}  // namespace calvora
