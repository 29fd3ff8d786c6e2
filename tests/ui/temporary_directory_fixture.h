// What the window tests and the planning tests share: each test in an empty temporary current
// directory of its own, so that the windows start without "UserCfg.txt" or "Planification.txt"
// and whatever they save is removed with it; and a window made active as a click makes it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace calvora {

// Makes `window` the active one; false when the platform has not said so in time.
inline bool Activate(QWidget& window) {
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

class TemporaryDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  // A fixture's own TearDown closes its windows before this: they save as they close.
  void TearDown() override { QDir::setCurrent(previous_); }

  QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

}  // namespace calvora
