// ListBox: code setters, the user's choice by mouse and arrow keys, and the automatic
// completion of typed text, on the entries of the focal-length list.
#include "ui/controls/list_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/edit_box.h"

namespace calvora {
namespace {

using calvora::PrintTo;

// Order matters: the tests use these positions, counted from 0, and completion takes the first
// entry from the top that begins with the typed text. "1" therefore finds "10 mm" at 3 before "100
// mm" at 14. "Autre focale" at 21 is the last, so 22 is already out of range.
const QStringList kFocales = {"3 mm",   "5 mm",   "7 mm",   "10 mm",       "12 mm",  "15 mm",
                              "18 mm",  "20 mm",  "24 mm",  "28 mm",       "35 mm",  "50 mm",
                              "70 mm",  "85 mm",  "100 mm", "135 mm",      "150 mm", "180 mm",
                              "210 mm", "300 mm", "400 mm", "Autre focale"};
constexpr int k50mm = 11;

// A list in an active window with an edit box before it, to tab into the list. Each change
// signal records the field's text and the index at that moment.
class ListBoxTest : public ::testing::Test {
 protected:
  struct Seen {
    QString text;
    int index;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
      *out << '"' << seen.text.toStdString() << "\" at " << seen.index;
    }
  };

  void SetUp() override {
    before_ = new EditBox(&window_);
    list_ = new ListBox(&window_);
    list_->move(0, 40);
    list_->addItems(kFocales);
    QObject::connect(list_, &ListBox::changed, &window_, [this] {
      seen_.push_back({list_->lineEdit()->text(), list_->itemIndex()});
    });
    ShowActive(window_);
  }

  // "50 mm" selected and highlighted whole, as after tabbing into the list.
  void TabIntoFiftyMillimetres() {
    list_->setItemIndex(k50mm);
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    ASSERT_TRUE(list_->hasFocus());
    ASSERT_EQ(list_->lineEdit()->selectedText(), "50 mm");
    // Cleared last, so a test starts with no record from the preparation. A failed ASSERT above
    // leaves only this helper, not the calling test.
    seen_.clear();
  }

  QString text() const { return list_->lineEdit()->text(); }
  QString highlighted() const { return list_->lineEdit()->selectedText(); }

  QWidget window_;
  EditBox* before_ = nullptr;
  ListBox* list_ = nullptr;
  std::vector<Seen> seen_;
};

// One typed key and the state after it.
struct Keystroke {
  QChar key;
  const char* text;
  const char* highlighted;
  int index;
  int changes;
};

struct Typing {
  const char* name;
  std::vector<Keystroke> keys;
};

class ListBoxTypingTest : public ListBoxTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(ListBoxTypingTest, CompletesFromTheEntries) {
  TabIntoFiftyMillimetres();
  for (const Keystroke& k : GetParam().keys) {
    SCOPED_TRACE(QString("after '%1'").arg(k.key).toStdString());
    // Records are dropped for each key, while the field keeps its state: a keystroke builds on the
    // text and highlight left by the one before.
    seen_.clear();
    QTest::keyClick(list_, k.key.toLatin1());
    EXPECT_EQ(text(), QString::fromUtf8(k.text));
    EXPECT_EQ(highlighted(), QString::fromUtf8(k.highlighted));
    EXPECT_EQ(list_->itemIndex(), k.index);
    // ASSERT, since the check below reads seen_[0], which exists only if the count is right.
    ASSERT_EQ(static_cast<int>(seen_.size()), k.changes);
    if (k.changes == 1) {
      EXPECT_EQ(seen_[0], (Seen{QString::fromUtf8(k.text), k.index}));
    }
  }
}

// A typed key replaces the highlight, and the remaining text with the key is searched. After "1"
// completes to "10 mm", "0" makes "10": the entry stays, only the highlight shrinks to " mm", and
// nothing fires. The next "0" makes "100" and moves to entry 14. While an entry matches, only a
// change of entry fires: "aUtre focale" alters the case in the field but not the index, hence 0.
// Without a match each key fires, as "x" and "x1" do though both stand at -1.
INSTANTIATE_TEST_SUITE_P(
    Examples, ListBoxTypingTest,
    ::testing::Values(
        Typing{"OneThenZeroThenZero",
               {{'1', "10 mm", "0 mm", 3, 1},
                {'0', "10 mm", " mm", 3, 0},
                {'0', "100 mm", " mm", 14, 1}}},
        Typing{"SevenThenFiveFindsNothing", {{'7', "7 mm", " mm", 2, 1}, {'5', "75", "", -1, 1}}},
        Typing{"CaseIgnoredTypedCaseKept",
               {{'a', "autre focale", "utre focale", 21, 1},
                {'U', "aUtre focale", "tre focale", 21, 0}}},
        Typing{"FirstFromTheTop", {{'3', "3 mm", " mm", 0, 1}, {'0', "300 mm", "0 mm", 19, 1}}},
        Typing{"NoEntryThenNothingAgain", {{'x', "x", "", -1, 1}, {'1', "x1", "", -1, 1}}},
        Typing{"WholeEntryTyped",
               {{'1', "10 mm", "0 mm", 3, 1},
                {'0', "10 mm", " mm", 3, 0},
                {' ', "10 mm", "mm", 3, 0},
                {'m', "10 mm", "m", 3, 0},
                {'m', "10 mm", "", 3, 0},
                {'m', "10 mmm", "", -1, 1}}}),
    RowName());

TEST_F(ListBoxTest, TypingWithNothingHighlightedSearchesWithTheWholeText) {
  TabIntoFiftyMillimetres();
  // Home drops the highlight and puts the caret at the start, so the "1" lands before the 5 and
  // the field comes to read like entry 16. The index is still -1, since the search used "50 mm1"
  // and not the resulting text.
  QTest::keyClick(list_, Qt::Key_Home);
  QTest::keyClick(list_, '1');  // searches "50 mm1": no entry, so typed at the caret
  EXPECT_EQ(text(), "150 mm");
  EXPECT_EQ(list_->itemIndex(), -1);
  EXPECT_EQ(seen_, (std::vector<Seen>{{"150 mm", -1}}));
}

TEST_F(ListBoxTest, ComposedCharactersAreCompletedToo) {
  TabIntoFiftyMillimetres();
  QInputMethodEvent composed;
  // Text committed by an input method comes without a key press, so completion tied to key events
  // alone would miss it.
  composed.setCommitString("1");
  QApplication::sendEvent(list_, &composed);
  EXPECT_EQ(text(), "10 mm");
  EXPECT_EQ(highlighted(), "0 mm");
  EXPECT_EQ(seen_, (std::vector<Seen>{{"10 mm", 3}}));
}

struct Erasing {
  const char* name;
  const char* typedFirst;  // after tabbing into "50 mm" highlighted
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

class ListBoxErasingTest : public ListBoxTest, public ::testing::WithParamInterface<Erasing> {};

// What is left after erasing is not completed again, or Backspace would only bring the completion
// back: "1" completes to "10 mm", erasing the highlighted "0 mm" leaves "1", and the index drops
// to -1 although entries begin with it. Without a highlight Backspace takes one character, as from
// "10 mm" typed in full to "10 m".
TEST_P(ListBoxErasingTest, LeavesNoSelectionAndFiresOnce) {
  TabIntoFiftyMillimetres();
  QTest::keyClicks(list_, GetParam().typedFirst);
  seen_.clear();
  QTest::keyClick(list_, GetParam().key, GetParam().modifiers);
  const QString expected = QString::fromUtf8(GetParam().text);
  EXPECT_EQ(text(), expected);
  EXPECT_EQ(list_->itemIndex(), -1);
  EXPECT_EQ(seen_, (std::vector<Seen>{{expected, -1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxErasingTest,
    ::testing::Values(Erasing{"BackspaceHighlightedCompletion", "1", Qt::Key_Backspace, {}, "1"},
                      Erasing{"BackspaceWholeHighlight", "", Qt::Key_Backspace, {}, ""},
                      Erasing{"BackspaceAfterExactEntry", "10 mm", Qt::Key_Backspace, {}, "10 m"},
                      Erasing{"BackspaceInEmptyField", "x", Qt::Key_Backspace, {}, ""},
                      Erasing{"DeleteHighlightedCompletion", "1", Qt::Key_Delete, {}, "1"},
                      Erasing{"CutHighlight", "1", Qt::Key_X, Qt::ControlModifier, "1"}),
    RowName());

TEST_F(ListBoxTest, BackspaceInAnEmptyFieldStillFires) {
  TabIntoFiftyMillimetres();
  QTest::keyClick(list_, Qt::Key_Backspace);
  seen_.clear();
  // The first Backspace has already removed the highlighted "50 mm". This one finds nothing to
  // erase and must still fire, unlike the same key in an empty EditBox.
  QTest::keyClick(list_, Qt::Key_Backspace);
  EXPECT_EQ(seen_, (std::vector<Seen>{{"", -1}}));
}

// Pasting an entry's exact text selects nothing, and neither Enter nor leaving the list
// picks that entry afterwards.
TEST_F(ListBoxTest, PastedEntryTextStaysUnselected) {
  TabIntoFiftyMillimetres();
  QApplication::clipboard()->setText("18 mm");
  QTest::keyClick(list_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(text(), "18 mm");
  EXPECT_EQ(list_->itemIndex(), -1);
  EXPECT_EQ(seen_, (std::vector<Seen>{{"18 mm", -1}}));

  seen_.clear();
  // Enter and the loss of focus both end the editing, a moment at which a combo box may look its
  // text up among the entries; the index must stay at -1 through both.
  QTest::keyClick(list_, Qt::Key_Return);
  QTest::keyClick(list_, Qt::Key_Tab);
  ASSERT_FALSE(list_->hasFocus());
  EXPECT_EQ(list_->itemIndex(), -1);
  EXPECT_EQ(text(), "18 mm");
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(list_->count(), kFocales.size());
}

TEST_F(ListBoxTest, EnterDoesNotAddTypedTextAsAnEntry) {
  TabIntoFiftyMillimetres();
  QTest::keyClicks(list_, "75");
  seen_.clear();
  // By default an editable QComboBox appends the typed text to its entries on Enter, hence the
  // check of the count.
  QTest::keyClick(list_, Qt::Key_Return);
  EXPECT_EQ(list_->count(), kFocales.size());
  EXPECT_EQ(text(), "75");
  EXPECT_TRUE(seen_.empty());
}

struct IndexSet {
  const char* name;
  int index;
  int expectedIndex;
  const char* text;
};

class ListBoxIndexSetTest : public ListBoxTest, public ::testing::WithParamInterface<IndexSet> {};

TEST_P(ListBoxIndexSetTest, FiresNothingAndShowsTheEntryOrAnEmptyField) {
  TabIntoFiftyMillimetres();
  // Typing completes to "autre focale" at 21, in the typed case. The SameEntry row thus sets the
  // index already selected and still expects the field to be rewritten as "Autre focale".
  QTest::keyClicks(list_, "aut");  // a field whose text differs from the entry's
  seen_.clear();
  list_->setItemIndex(GetParam().index);
  EXPECT_EQ(list_->itemIndex(), GetParam().expectedIndex);
  EXPECT_EQ(text(), QString::fromUtf8(GetParam().text));
  EXPECT_TRUE(seen_.empty());
}

// Valid indexes run from 0 to 21. The rows outside that range, on either side, end as -1 with an
// empty field.
INSTANTIATE_TEST_SUITE_P(Indexes, ListBoxIndexSetTest,
                         ::testing::Values(IndexSet{"FirstEntry", 0, 0, "3 mm"},
                                           IndexSet{"SameEntry", 21, 21, "Autre focale"},
                                           IndexSet{"None", -1, -1, ""},
                                           IndexSet{"BelowNone", -3, -1, ""},
                                           IndexSet{"Count", 22, -1, ""},
                                           IndexSet{"FarAbove", 99, -1, ""}),
                         RowName());

struct Arrow {
  const char* name;
  int start;
  Qt::Key key;
  int index;  // -1 for "no move"
};

class ListBoxArrowTest : public ListBoxTest, public ::testing::WithParamInterface<Arrow> {};

TEST_P(ListBoxArrowTest, MovingTheSelectionFiresOnceAfterTheFieldIsSet) {
  list_->setItemIndex(GetParam().start);
  list_->setFocus();
  seen_.clear();
  QTest::keyClick(list_, GetParam().key);
  // A negative index in the row means the key must change nothing, as at either end of the list.
  // In `start`, -1 is instead a real state, nothing selected, from which Down goes to entry 0.
  if (GetParam().index < 0) {
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(list_->itemIndex(), GetParam().start);
    return;
  }
  EXPECT_EQ(list_->itemIndex(), GetParam().index);
  EXPECT_EQ(seen_, (std::vector<Seen>{{kFocales[GetParam().index], GetParam().index}}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ListBoxArrowTest,
                         ::testing::Values(Arrow{"Down", k50mm, Qt::Key_Down, 12},
                                           Arrow{"Up", k50mm, Qt::Key_Up, 10},
                                           Arrow{"DownFromNone", -1, Qt::Key_Down, 0},
                                           Arrow{"DownOnLast", 21, Qt::Key_Down, -1},
                                           Arrow{"UpOnFirst", 0, Qt::Key_Up, -1}),
                         RowName());

TEST_F(ListBoxTest, ArrowAfterTypedTextShowsTheEntry) {
  TabIntoFiftyMillimetres();
  QTest::keyClicks(list_, "75");
  seen_.clear();
  // The typed "75" left no entry selected, so Down starts from the top and not from the "50 mm"
  // chosen before.
  QTest::keyClick(list_, Qt::Key_Down);
  EXPECT_EQ(seen_, (std::vector<Seen>{{"3 mm", 0}}));
}

TEST_F(ListBoxTest, MouseChoiceInTheOpenedListFiresOnce) {
  list_->setItemIndex(k50mm);
  list_->setFocus();
  seen_.clear();
  list_->showPopup();
  QAbstractItemView* view = list_->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex tenMillimetres = view->model()->index(3, 0);
  // visualRect gives a point that can be clicked only for an entry in view, and row 3 may be
  // scrolled out while row 11 is selected.
  view->scrollTo(tenMillimetres);
  const QPoint at = view->visualRect(tenMillimetres).center();
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(list_->itemIndex(), 3);
  EXPECT_EQ(seen_, (std::vector<Seen>{{"10 mm", 3}}));
}

}  // namespace
}  // namespace calvora
