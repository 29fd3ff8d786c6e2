// RadioGroup: the code setter's clamp, the user's choice by click and arrow keys, the tab
// stop, and where the option buttons stand.
#include "ui/controls/radio_group.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/option_layout.h"

namespace calvora {
namespace {

using calvora::PrintTo;

// The circle-of-confusion group between two edit boxes; each click signal records the index
// the group holds at that moment.
class RadioGroupTest : public ::testing::Test {
 protected:
  // The creation order before_, group_, after_ matters: Qt's default tab order follows it, and the
  // tab tests walk from one edit through the group to the other.
  void SetUp() override {
    before_ = new EditBox(&window_);
    group_ = new RadioGroup(" Cercle de confusion  (mm) ", {"Calculé", "Imposé"}, 2, &window_);
    group_->setGeometry(15, 40, 156, 36);
    after_ = new EditBox(&window_);
    after_->move(0, 100);
    // The tests index this list by entry, so it has to come in caption order; StartsWithNoChoice
    // checks the first one.
    buttons_ = group_->findChildren<QRadioButton*>();
    // Reads the index inside the signal, so a group that fired before updating its index would
    // record the old value here.
    QObject::connect(group_, &RadioGroup::clicked, &window_,
                     [this] { seen_.push_back(group_->itemIndex()); });
  }

  // The option buttons' marks, as the index they show (-1: none marked).
  int marked() const {
    // Looks at the buttons themselves, not at itemIndex(), so that a test can compare the two and
    // notice when they disagree.
    for (int i = 0; i < buttons_.size(); ++i)
      if (buttons_[i]->isChecked()) return i;
    return -1;
  }

  QWidget window_;
  EditBox* before_ = nullptr;
  RadioGroup* group_ = nullptr;
  EditBox* after_ = nullptr;
  QList<QRadioButton*> buttons_;
  std::vector<int> seen_;
};

TEST_F(RadioGroupTest, StartsWithNoChoice) {
  // An assertion that ends the test, because the next line indexes the list.
  ASSERT_EQ(buttons_.size(), 2);
  EXPECT_EQ(buttons_[0]->text(), "Calculé");
  EXPECT_EQ(group_->itemIndex(), -1);
  EXPECT_EQ(marked(), -1);
}

// The group is first put at start, then given set; index is the value expected after clamping and
// clicks the number of signals from the second step only.
struct IndexSet {
  const char* name;
  int start;
  int set;
  int index;
  int clicks;
};

class RadioGroupIndexSetTest : public RadioGroupTest,
                               public ::testing::WithParamInterface<IndexSet> {};

TEST_P(RadioGroupIndexSetTest, ClampsAndFiresOnAChangeToAnEntry) {
  group_->setItemIndex(GetParam().start);
  // Drops the signal that moving to the start index may have fired.
  seen_.clear();
  group_->setItemIndex(GetParam().set);
  EXPECT_EQ(group_->itemIndex(), GetParam().index);
  EXPECT_EQ(marked(), GetParam().index);
  // The parentheses build a vector of clicks copies of index, so 0 clicks means empty and 1 click
  // at index 1 means {1}. Braces would make a two-element list instead.
  EXPECT_EQ(seen_, std::vector<int>(GetParam().clicks, GetParam().index));
}

// With two entries the index is kept between -1 and 1. From 0, 5 becomes 1, a change to an entry,
// and fires once; from 1, 7 also becomes 1, which is no change, and fires nothing. From 0, -3
// becomes -1: the index changes, but to no entry, so it stays silent.
INSTANTIATE_TEST_SUITE_P(Values, RadioGroupIndexSetTest,
                         ::testing::Values(IndexSet{"BelowNoneClampsToNone", 0, -3, -1, 0},
                                           IndexSet{"PastTheEndClampsToLast", 0, 5, 1, 1},
                                           IndexSet{"SameValue", 0, 0, 0, 0},
                                           IndexSet{"ClampedToTheSameValue", 1, 7, 1, 0},
                                           IndexSet{"FromNoneToFirst", -1, 0, 0, 1},
                                           IndexSet{"OtherEntry", 1, 0, 0, 1},
                                           IndexSet{"ToNone", 1, -1, -1, 0},
                                           IndexSet{"NoneToNone", -1, -2, -1, 0}),
                         RowName());

TEST_F(RadioGroupTest, ClickingTheOtherEntryFiresOnceTheChosenOneNever) {
  group_->setItemIndex(0);
  ShowActive(window_);
  seen_.clear();
  // Clicks near the left edge, on the mark: a QRadioButton reacts only over its mark and text, and
  // the centre of a wide button may lie past a short caption.
  QTest::mouseClick(buttons_[0], Qt::LeftButton, {}, QPoint(5, buttons_[0]->height() / 2));
  EXPECT_TRUE(seen_.empty());
  QTest::mouseClick(buttons_[1], Qt::LeftButton, {}, QPoint(5, buttons_[1]->height() / 2));
  EXPECT_EQ(seen_, std::vector<int>{1});
  EXPECT_EQ(marked(), 1);
  QTest::mouseClick(buttons_[1], Qt::LeftButton, {}, QPoint(5, buttons_[1]->height() / 2));
  EXPECT_EQ(seen_, std::vector<int>{1});
  EXPECT_EQ(marked(), 1);
}

// A QRadioButton emits its own clicked signal even when it is already checked, so the group must
// not simply pass that signal on.
TEST_F(RadioGroupTest, SpaceOnTheChosenEntryFiresNothing) {
  group_->setItemIndex(1);
  ShowActive(window_);
  buttons_[1]->setFocus();
  seen_.clear();
  QTest::keyClick(buttons_[1], Qt::Key_Space);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(group_->itemIndex(), 1);
}

struct ArrowKey {
  const char* name;
  Qt::Key key;
};

class RadioGroupArrowTest : public RadioGroupTest,
                            public ::testing::WithParamInterface<ArrowKey> {};

// With two entries every arrow key moves to the other one and chooses it, wrapping around.
TEST_P(RadioGroupArrowTest, MovesToTheOtherEntryAndChoosesIt) {
  group_->setItemIndex(0);
  ShowActive(window_);
  buttons_[0]->setFocus();
  seen_.clear();
  QTest::keyClick(buttons_[0], GetParam().key);
  EXPECT_TRUE(buttons_[1]->hasFocus());
  EXPECT_EQ(seen_, std::vector<int>{1});
  // Sent to the second button because the first press moved the focus there.
  QTest::keyClick(buttons_[1], GetParam().key);
  EXPECT_TRUE(buttons_[0]->hasFocus());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(seen_, (std::vector<int>{1, 0}));
  EXPECT_EQ(marked(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, RadioGroupArrowTest,
                         ::testing::Values(ArrowKey{"Right", Qt::Key_Right},
                                           ArrowKey{"Left", Qt::Key_Left},
                                           ArrowKey{"Down", Qt::Key_Down},
                                           ArrowKey{"Up", Qt::Key_Up}),
                         RowName());

// An index of -1 leaves no entry chosen; Tab must still find a way into the group, at the first
// button.
struct TabStop {
  const char* name;
  int index;
  int focused;  // the button Tab lands on
};

class RadioGroupTabTest : public RadioGroupTest, public ::testing::WithParamInterface<TabStop> {};

TEST_P(RadioGroupTabTest, OnlyOneButtonIsInTheTabOrder) {
  group_->setItemIndex(GetParam().index);
  ShowActive(window_);
  before_->setFocus();
  QTest::keyClick(before_, Qt::Key_Tab);
  EXPECT_TRUE(buttons_[GetParam().focused]->hasFocus());
  // Goes to whatever has the focus now. One more Tab must leave the group, not stop at its other
  // button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(after_->hasFocus());
  // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier.
  QTest::keyClick(after_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(buttons_[GetParam().focused]->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Choices, RadioGroupTabTest,
                         ::testing::Values(TabStop{"First", 0, 0}, TabStop{"Second", 1, 1},
                                           TabStop{"NoneReachesTheFirst", -1, 0}),
                         RowName());

TEST_F(RadioGroupTest, TabStopFollowsTheUsersChoice) {
  group_->setItemIndex(0);
  ShowActive(window_);
  buttons_[0]->setFocus();
  // Moves both focus and choice to the second entry. A tab stop set only by setItemIndex would
  // still be the first button when Tab comes back from before_.
  QTest::keyClick(buttons_[0], Qt::Key_Right);
  before_->setFocus();
  QTest::keyClick(before_, Qt::Key_Tab);
  EXPECT_TRUE(buttons_[1]->hasFocus());
}

// Sizes in pixels and the rectangles expected from them, one per entry in entry order.
struct Placement {
  const char* name;
  QSize group;
  int textHeight;
  int count;
  int columns;
  std::vector<QRect> rects;
};

class OptionButtonRectsTest : public ::testing::TestWithParam<Placement> {};

TEST_P(OptionButtonRectsTest, FollowTheGroupSizeAndTextHeight) {
  const Placement& p = GetParam();
  const QList<QRect> rects = OptionButtonRects(p.group, p.textHeight, p.count, p.columns);
  EXPECT_EQ(std::vector<QRect>(rects.begin(), rects.end()), p.rects);
}

// In these rows the buttons start 8 pixels from the left and one pixel below the text height, and
// share the group's width less 10 and its height less the text height and 5. For 156 x 36 with
// text height 13 and two columns that is (156 - 10) / 2 = 73 wide and 36 - 13 - 5 = 18 high. One
// column of two rows in 100 x 60 gives 90 wide and (60 - 18) / 2 = 21 high. The margins stay the
// same at higher resolutions.
INSTANTIATE_TEST_SUITE_P(
    Groups, OptionButtonRectsTest,
    ::testing::Values(
        Placement{"TwoColumnsAt96Dpi", {156, 36}, 13, 2, 2, {{8, 14, 73, 18}, {81, 14, 73, 18}}},
        Placement{
            "TwoColumnsAt144Dpi", {234, 54}, 20, 2, 2, {{8, 21, 112, 29}, {120, 21, 112, 29}}},
        Placement{
            "TwoColumnsAt192Dpi", {312, 72}, 26, 2, 2, {{8, 27, 151, 41}, {159, 27, 151, 41}}},
        Placement{"OneColumnTwoRows", {100, 60}, 13, 2, 1, {{8, 14, 90, 21}, {8, 35, 90, 21}}},
        Placement{"NoEntries", {156, 36}, 13, 0, 2, {}}),
    RowName());

TEST_F(RadioGroupTest, ButtonsFollowTheFontsLineHeight) {
  ShowActive(window_);  // Qt delivers the resize of a hidden group when it is first shown
  for (const int pixels : {11, 17}) {
    QFont font = group_->font();
    font.setPixelSize(pixels);
    group_->setFont(font);
    // The expected places come from the font's measured height, since the same pixel size can give
    // different line heights with different fonts.
    const QList<QRect> expected =
        OptionButtonRects(group_->size(), QFontMetrics(font).height(), 2, 2);
    EXPECT_EQ(buttons_[0]->geometry(), expected[0]) << pixels << " px";
    EXPECT_EQ(buttons_[1]->geometry(), expected[1]) << pixels << " px";
  }
  // A resize alone must move the buttons too: at 234 wide the second one starts at 8 + 112 = 120,
  // where at 156 it started at 8 + 73 = 81.
  group_->resize(234, 54);
  EXPECT_EQ(buttons_[1]->geometry(),
            OptionButtonRects({234, 54}, group_->fontMetrics().height(), 2, 2)[1]);
}

}  // namespace
}  // namespace calvora
