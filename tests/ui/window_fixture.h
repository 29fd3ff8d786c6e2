// A fresh main window per test, created in an empty temporary current directory so that it
// starts without "UserCfg.txt" and whatever it saves stays out of the way.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/qt_controls.h"

namespace calvora {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }

  void TearDown() override {
    window_.reset();
    QDir::setCurrent(previous_);
  }

  // Writes "UserCfg.txt" with these nine lines before the window is created.
  void writeSettings(const QStringList& lines) {
    QFile file(dir_.filePath("UserCfg.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines) file.write((line + "\r\n").toUtf8());
  }

  BaseWindow& create() {
    window_ = std::make_unique<BaseWindow>();
    return *window_;
  }

  // Created, shown and active, as the user meets it.
  BaseWindow& createShown() {
    BaseWindow& w = create();
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  std::unique_ptr<BaseWindow> window_;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

}  // namespace calvora
