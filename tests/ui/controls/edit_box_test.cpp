// EditBox: one change signal per change of the text, and whole-text selection on focus.
#include "ui/controls/edit_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/ui/controls/control_test_support.h"

namespace calvora {
namespace {

using calvora::PrintTo;

// Records the box's text each time the change signal fires, to see it is already in place.
class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit_ = new EditBox(&window_);
    // Created second, so it follows edit_ in the focus chain. With only these two boxes in the
    // window, Tab and Backtab from here both lead to edit_.
    other_ = new EditBox(&window_);
    other_->move(0, 40);
    // The slot runs inside the signal, so it records the text as a listener finds it at that
    // moment; a signal sent too early would record the old text.
    QObject::connect(edit_, &EditBox::changed, &window_, [this] { seen_.append(edit_->text()); });
  }

  QWidget window_;
  EditBox* edit_ = nullptr;
  EditBox* other_ = nullptr;
  QStringList seen_;
};

struct CodeSet {
  const char* name;
  const char* before;
  const char* after;
  int changes;
};

class EditBoxCodeSetTest : public EditBoxTest, public ::testing::WithParamInterface<CodeSet> {};

TEST_P(EditBoxCodeSetTest, FiresOnlyWhenTheTextDiffers) {
  edit_->setText(QString::fromUtf8(GetParam().before));
  // Putting `before` into the new, empty box may itself fire; only the second setText is to be
  // counted.
  seen_.clear();
  edit_->setText(QString::fromUtf8(GetParam().after));
  EXPECT_EQ(seen_.size(), GetParam().changes);
  if (!seen_.isEmpty()) {
    EXPECT_EQ(seen_.front(), QString::fromUtf8(GetParam().after));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditBoxCodeSetTest,
    ::testing::Values(CodeSet{"SameText", "10", "10", 0}, CodeSet{"BothEmpty", "", "", 0},
                      CodeSet{"OtherText", "10", "12", 1}, CodeSet{"CaseOnly", "mm", "MM", 1},
                      CodeSet{"ToEmpty", "0,5", "", 1}, CodeSet{"FromEmpty", "", "0,5", 1},
                      CodeSet{"TrailingBlank", "10", "10 ", 1},
                      CodeSet{"AccentOnly", "Calcule", "Calculé", 1}),
    RowName());

// Home only moves the caret and adds no record, so three characters, Backspace and Delete give
// five. Backspace takes the 5 from "1,5", then Delete at the start takes the 1 and leaves ",".
TEST_F(EditBoxTest, EachUserEditFiresOnceWithTheTextInPlace) {
  ShowActive(window_);
  edit_->setFocus();
  QTest::keyClicks(edit_, "1,5");
  QTest::keyClick(edit_, Qt::Key_Backspace);
  QTest::keyClick(edit_, Qt::Key_Home);
  QTest::keyClick(edit_, Qt::Key_Delete);
  EXPECT_EQ(seen_, QStringList({"1", "1,", "1,5", "1,", ","}));
}

TEST_F(EditBoxTest, CutAndPasteFireOnceEach) {
  ShowActive(window_);
  edit_->setText("12,5");
  edit_->setFocus();
  seen_.clear();
  // Selecting with Ctrl+A records nothing; the cut records an empty text and the paste "12,5".
  QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(seen_, QStringList({"", "12,5"}));
  EXPECT_EQ(QApplication::clipboard()->text(), "12,5");
}

TEST_F(EditBoxTest, KeysThatChangeNothingFireNothing) {
  ShowActive(window_);
  edit_->setFocus();
  seen_.clear();
  QTest::keyClick(edit_, Qt::Key_Backspace);  // empty box
  QTest::keyClick(edit_, Qt::Key_Delete);
  QTest::keyClick(edit_, Qt::Key_Left);
  EXPECT_TRUE(seen_.isEmpty());
}

TEST_F(EditBoxTest, KeyboardAndCodeFocusSelectTheWholeText) {
  edit_->setText("12,5");
  ShowActive(window_);
  // Prepares each step below alike: focus for a mouse reason, which does not select, a caret at 1,
  // which drops the selection left by the step before, then focus elsewhere. Without it a leftover
  // selection could pass for a new one.
  const auto away = [this] {
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(1);
    other_->setFocus();
  };

  away();
  QTest::keyClick(other_, Qt::Key_Tab);
  ASSERT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->selectedText(), "12,5") << "Tab";

  away();
  QTest::keyClick(other_, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->selectedText(), "12,5") << "Backtab";

  away();
  // With no argument setFocus gives Qt::OtherFocusReason, which must select just as the keyboard's
  // reasons do.
  edit_->setFocus();
  EXPECT_EQ(edit_->selectedText(), "12,5") << "code";

  away();
  edit_->setFocus(Qt::ShortcutFocusReason);
  EXPECT_EQ(edit_->selectedText(), "12,5") << "shortcut";
}

TEST_F(EditBoxTest, MouseFocusDoesNotSelect) {
  edit_->setText("12,5");
  ShowActive(window_);
  other_->setFocus();
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(4, edit_->height() / 2));
  ASSERT_TRUE(edit_->hasFocus());
  EXPECT_FALSE(edit_->hasSelectedText());
}

// QLineEdit stops at 32767 characters unless its limit is raised, so 100000 digits show that the
// box does not keep that default.
TEST_F(EditBoxTest, LongTextIsNotCut) {
  const QString longText(100000, u'9');
  edit_->setText(longText);
  EXPECT_EQ(edit_->text(), longText);
}

}  // namespace
}  // namespace calvora
