// Keys that act on the whole window: Enter and the mnemonics on the focused close button,
// Alt with a mnemonic from anywhere, and Escape, which does nothing here.
#include "tests/ui/window_fixture.h"

namespace calvora {
namespace {

// Rows pair a widget to focus and a key press with the outcome expected, and one test body runs
// them: it shows a window, sends the key to that widget, then checks closing and help. The widget
// comes from a function because the rows are built before their window exists.
struct KeyCase {
  const char* name;
  QWidget* (*focus)(BaseWindow&);
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool closes;
  bool opensHelp;
};

class WindowKeyTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKeyTest, ClosesOrOpensTheHelpOrNothing) {
  BaseWindow& w = createShown();
  int helpShown = 0;
  // Counts the calls, so a key that opened the help twice would fail too.
  w.setHelp([&helpShown] { ++helpShown; });
  QWidget* focus = GetParam().focus(w);
  focus->setFocus(Qt::TabFocusReason);
  const QString distance = w.Distance->text();

  QTest::keyClick(focus, GetParam().key, GetParam().modifiers);

  EXPECT_EQ(w.isHidden(), GetParam().closes);
  // Closing is expected to write this file, and a key that leaves the window open must not.
  EXPECT_EQ(QFile::exists(path("UserCfg.txt")), GetParam().closes);
  EXPECT_EQ(helpShown, GetParam().opensHelp ? 1 : 0);
  // Distance may take the typed character when it has the focus, so its text is compared only when
  // the key went elsewhere.
  if (focus != w.Distance) {
    EXPECT_EQ(w.Distance->text(), distance);
  }
}

QWidget* CloseButton(BaseWindow& w) {
  return w.BitBtn2;
}
QWidget* DistanceEdit(BaseWindow& w) {
  return w.Distance;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyTest,
    ::testing::Values(KeyCase{"EnterOnCloseButton", CloseButton, Qt::Key_Return, {}, true, false},
                      KeyCase{"FOnCloseButton", CloseButton, Qt::Key_F, {}, true, false},
                      KeyCase{"AOnCloseButton", CloseButton, Qt::Key_A, {}, false, true},
                      KeyCase{"EscapeOnCloseButton", CloseButton, Qt::Key_Escape, {}, false, false},
                      KeyCase{"EscapeInAnEdit", DistanceEdit, Qt::Key_Escape, {}, false, false},
                      KeyCase{"AltFInAnEdit", DistanceEdit, Qt::Key_F, Qt::AltModifier, true,
                              false},
                      KeyCase{"AInAnEditOnlyTypes", DistanceEdit, Qt::Key_A, {}, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
