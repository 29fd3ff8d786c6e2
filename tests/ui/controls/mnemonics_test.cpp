// Mnemonics: the underlined letter presses a glyph button with Alt anywhere, and alone only
// while a button or an option button has the focus.
#include "ui/controls/mnemonics.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"

namespace calvora {
namespace {

using calvora::PrintTo;

// One row for MnemonicLetter: a caption held as UTF-8 bytes and the letter expected from it. A
// null QChar stands for a caption without a mnemonic.
struct Caption {
  const char* name;
  const char* caption;
  QChar letter;
};

class MnemonicLetterTest : public ::testing::TestWithParam<Caption> {};

TEST_P(MnemonicLetterTest, IsTheLetterAfterASingleAmpersand) {
  EXPECT_EQ(MnemonicLetter(QString::fromUtf8(GetParam().caption)), GetParam().letter);
}

// The expected letters are lower case even where the caption has a capital, accented ones
// included. A doubled ampersand is taken as a pair, so in "A&&B &Cd" neither the second ampersand
// nor the B counts and the result is c. An ampersand at the very end has no letter after it and
// gives none.
INSTANTIATE_TEST_SUITE_P(Captions, MnemonicLetterTest,
                         ::testing::Values(Caption{"First", "&Fermer", u'f'},
                                           Caption{"Inside", "Ai&de", u'd'},
                                           Caption{"AccentedFolded", "&Étape", u'é'},
                                           Caption{"DoubledIsNoMnemonic", "R&&D", QChar()},
                                           Caption{"AfterDoubled", "A&&B &Cd", u'c'},
                                           Caption{"TrailingAmpersand", "Fin&", QChar()},
                                           Caption{"None", "Valeurs par défaut", QChar()}),
                         RowName());

// Names the focused control in the table rows, which are built before any widget exists; widget()
// turns the value into the fixture's control. OtherButton is the one whose caption has no
// mnemonic.
enum class Focus { Edit, List, CloseButton, OtherButton, OptionButton, ResultBox };

// A window with the controls the letters may land in, and the two buttons "&Fermer" and
// "&Aide" next to a button without mnemonic.
class MnemonicsTest : public ::testing::Test {
 protected:
  // Each control is a child of window_, which deletes it, so the pointers below own nothing. The
  // window is shown active last because hasFocus() can only be true in an active window.
  void SetUp() override {
    edit_ = new EditBox(&window_);
    list_ = new ListBox(&window_);
    list_->addItems({"Autre focale", "Format"});
    // No entry is chosen, so the list's text starts empty and any letter that reaches it shows up.
    list_->setItemIndex(-1);
    group_ = new RadioGroup("Mode", {"Calculé", "Imposé"}, 2, &window_);
    group_->setItemIndex(0);
    result_ = new EditBox(&window_);
    // Read-only with a known text, so a row can tell that a stroke here typed nothing.
    result_->setReadOnly(true);
    result_->setText("1/60 s");
    close_ = new GlyphButton("&Fermer", QPixmap(), &window_);
    help_ = new GlyphButton("&Aide", QPixmap(), &window_);
    defaults_ = new GlyphButton("Valeurs par défaut", QPixmap(), &window_);
    InstallMnemonics(&window_);
    ShowActive(window_);
  }

  QWidget* widget(Focus focus) const {
    switch (focus) {
      case Focus::Edit:
        return edit_;
      case Focus::List:
        return list_;
      case Focus::CloseButton:
        return close_;
      case Focus::OtherButton:
        return defaults_;
      case Focus::OptionButton:
        // Any option button would do; front() relies on the group having at least one, and SetUp
        // gives it two.
        return group_->findChildren<QRadioButton*>().front();
      case Focus::ResultBox:
        return result_;
    }
    return nullptr;
  }

  QWidget window_;
  EditBox* edit_ = nullptr;
  ListBox* list_ = nullptr;
  RadioGroup* group_ = nullptr;
  EditBox* result_ = nullptr;
  GlyphButton* close_ = nullptr;
  GlyphButton* help_ = nullptr;
  GlyphButton* defaults_ = nullptr;
};

// One key press and its outcome: closes and helps count the clicked signals of close_ and help_.
// The typed text is compared only when the focus is Edit or List.
struct Stroke {
  const char* name;
  Focus focus;
  char key;
  Qt::KeyboardModifiers modifiers;
  int closes;
  int helps;
  const char* typed;  // the text the focused edit or list shows afterwards
};

class MnemonicsStrokeTest : public MnemonicsTest, public ::testing::WithParamInterface<Stroke> {};

TEST_P(MnemonicsStrokeTest, PressesTheButtonOrTypesTheLetter) {
  QWidget* target = widget(GetParam().focus);
  target->setFocus();
  // Stops here if the focus was refused, since the rule for a letter alone depends on which
  // control has it.
  ASSERT_TRUE(target->hasFocus());
  // The spies start after the focus change, so they count only what the stroke causes.
  QSignalSpy closes(close_, &GlyphButton::clicked);
  QSignalSpy helps(help_, &GlyphButton::clicked);
  QTest::keyClick(target, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(closes.count(), GetParam().closes);
  EXPECT_EQ(helps.count(), GetParam().helps);
  // An edit or list without the focus must stay empty, which catches a letter that lands in the
  // wrong control.
  EXPECT_EQ(edit_->text(), GetParam().focus == Focus::Edit ? GetParam().typed : "");
  EXPECT_EQ(list_->lineEdit()->text(), GetParam().focus == Focus::List ? GetParam().typed : "");
  EXPECT_EQ(result_->text(), "1/60 s");
}

// With Alt the letter works from edits, lists and buttons alike; alone it works from buttons and
// option buttons but is typed in the edit and the list. In the list, "a" completes to "autre
// focale": the typed letter keeps its case and the rest comes from the entry. Alt+V presses
// nothing, although a caption begins with V, because that caption has no ampersand.
INSTANTIATE_TEST_SUITE_P(
    Keys, MnemonicsStrokeTest,
    ::testing::Values(
        Stroke{"AltInEdit", Focus::Edit, 'f', Qt::AltModifier, 1, 0, ""},
        Stroke{"AltInList", Focus::List, 'a', Qt::AltModifier, 0, 1, ""},
        Stroke{"AltOnOptionButton", Focus::OptionButton, 'f', Qt::AltModifier, 1, 0, ""},
        Stroke{"AltShiftInEdit", Focus::Edit, 'F', Qt::AltModifier | Qt::ShiftModifier, 1, 0, ""},
        Stroke{"AltInResultBox", Focus::ResultBox, 'a', Qt::AltModifier, 0, 1, ""},
        Stroke{"AltWithoutMnemonic", Focus::OtherButton, 'v', Qt::AltModifier, 0, 0, ""},
        Stroke{"AloneOnItsButton", Focus::CloseButton, 'f', {}, 1, 0, ""},
        Stroke{"AloneOnAnotherButton", Focus::OtherButton, 'a', {}, 0, 1, ""},
        Stroke{"AloneOnOptionButton", Focus::OptionButton, 'f', {}, 1, 0, ""},
        Stroke{"CapitalAloneOnButton", Focus::OtherButton, 'F', Qt::ShiftModifier, 1, 0, ""},
        Stroke{"AloneInEditIsTyped", Focus::Edit, 'f', {}, 0, 0, "f"},
        Stroke{"AloneInListIsTyped", Focus::List, 'a', {}, 0, 0, "autre focale"},
        Stroke{"AloneInResultBox", Focus::ResultBox, 'f', {}, 0, 0, ""},
        Stroke{"ControlOnButton", Focus::OtherButton, 'f', Qt::ControlModifier, 0, 0, ""}),
    RowName());

// Both strokes would press their button in its normal state, as the table rows above show, so the
// zero counts come from close_ being disabled and help_ being hidden.
TEST_F(MnemonicsTest, DisabledOrHiddenButtonIsNotPressed) {
  QSignalSpy closes(close_, &GlyphButton::clicked);
  QSignalSpy helps(help_, &GlyphButton::clicked);
  close_->setEnabled(false);
  help_->hide();
  // This button stays enabled and visible, so it can hold the focus, and from it a letter without
  // Alt counts as well.
  defaults_->setFocus();
  QTest::keyClick(defaults_, 'f', Qt::AltModifier);
  QTest::keyClick(defaults_, 'a');
  EXPECT_EQ(closes.count(), 0);
  EXPECT_EQ(helps.count(), 0);
}

// The second window has a button with the same letter but no InstallMnemonics call. Its Alt+F must
// not reach close_ in the first window, which is still open.
TEST_F(MnemonicsTest, KeysOfAnotherWindowAreLeftAlone) {
  QWidget other;
  auto* button = new GlyphButton("&Fermer", QPixmap(), &other);
  ShowActive(other);
  button->setFocus();
  QSignalSpy closes(close_, &GlyphButton::clicked);
  QTest::keyClick(button, 'f', Qt::AltModifier);
  EXPECT_EQ(closes.count(), 0);
}

}  // namespace
}  // namespace calvora
