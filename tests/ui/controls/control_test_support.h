// Test helpers: an active window for focus and keys, and Qt values shown as text in failure
// messages.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>

#include "tests/support/row_name.h"

namespace calvora {

inline void ShowActive(QWidget& window) {
  window.resize(400, 200);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace calvora

// Shows Qt strings as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
       << ')';
}
