// A fresh main window per test, created in an empty temporary current directory so that it
// starts without "UserCfg.txt" and whatever it saves stays out of the way.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "tests/ui/temporary_directory_fixture.h"
#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"
#include "ui/qt_controls.h"

namespace calvora {

class WindowTest : public TemporaryDirectoryTest {
 protected:
  void TearDown() override {
    window_.reset();
    TemporaryDirectoryTest::TearDown();
  }

  // Writes "UserCfg.txt" with these nine lines before the window is created.
  void writeSettings(const QStringList& lines) {
    QFile file(path(QStringLiteral("UserCfg.txt")));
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
    EXPECT_TRUE(Activate(w));
    return w;
  }

  std::unique_ptr<BaseWindow> window_;
};

}  // namespace calvora
