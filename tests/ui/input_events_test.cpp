// The window's inputs driven with real key and mouse events: which handlers run, what they
// enable, show and focus, and what the result boxes then show.
#include <QRadioButton>
#include <QSignalSpy>

#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

using InputEventsTest = WindowTest;
using Pick = QWidget* (*)(BaseWindow&);

QRadioButton* Option(RadioGroup* group, const char* caption) {
  for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
    if (button->text() == QString::fromUtf8(caption)) return button;
  }
  ADD_FAILURE() << "no option " << caption;
  return nullptr;
}

// Gives the control the focus the way Tab would, which selects an edit's whole text.
void TabInto(QWidget* control) {
  control->clearFocus();
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// Chooses "Autre Format (mm)" the way a user types it: "a" completes to the only entry.
void ChooseOtherFormat(BaseWindow& w) {
  TabInto(w.Format);
  QTest::keyClick(w.Format, Qt::Key_A);
  ASSERT_EQ(w.Format->itemIndex(), 12);
}

TEST_F(InputEventsTest, ChoosingTheOtherFormatEnablesItsEditsAndFocusesTheLongSide) {
  writeSettings({"8", "11", "5", "", "36", "24", "", "10", "0"});  // FrmH holds 36
  BaseWindow& w = createShown();
  ChooseOtherFormat(w);
  EXPECT_TRUE(w.FrmDiff->isEnabled());
  EXPECT_TRUE(w.FrmH->isEnabled());
  EXPECT_TRUE(w.FrmV->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w.FrmH);
  EXPECT_EQ(w.FrmH->selectedText(), "36");
  // 36 x 24 typed as the other format gives the 24 x 36 results.
  EXPECT_EQ(w.HyperFoc->text(), "14,880 m");
  EXPECT_EQ(w.DistMax->text(), "30,180 m");
}

struct FocusCase {
  const char* name;
  Pick control;
  Qt::Key key;
};

class OtherFormatFocusTest : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

// With the other format chosen, no other control's change moves the focus to FrmH: only
// choosing the format itself does.
TEST_P(OtherFormatFocusTest, FocusStaysInTheChangedControl) {
  BaseWindow& w = createShown();
  w.CalculCoC->setItemIndex(1);  // imposed, so that CConf is shown and takes typing
  ChooseOtherFormat(w);
  QWidget* control = GetParam().control(w);
  TabInto(control);
  QTest::keyClick(control, GetParam().key);
  EXPECT_EQ(QApplication::focusWidget(), control);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, OtherFormatFocusTest,
    ::testing::Values(
        FocusCase{"ApertureByArrowKey", [](BaseWindow& w) -> QWidget* { return w.Ouverture; },
                  Qt::Key_Down},
        FocusCase{"DistanceTyped", [](BaseWindow& w) -> QWidget* { return w.Distance; }, Qt::Key_5},
        FocusCase{"ImposedCircleTyped", [](BaseWindow& w) -> QWidget* { return w.CConf; },
                  Qt::Key_5}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputEventsTest, SteppingThroughAperturesGoesOnWithTheOtherFormat) {
  BaseWindow& w = createShown();
  ChooseOtherFormat(w);
  TabInto(w.Ouverture);
  QTest::keyClick(w.Ouverture, Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(w.Ouverture->currentText(), "F/11");
}

// "F" completes to "F/1" at once: the rest of the typing must stay in the aperture list, not
// replace the typed width.
TEST_F(InputEventsTest, TypingAnApertureKeepsTheOtherFormatsWidth) {
  writeSettings({"12", "11", "5", "", "36", "24", "", "10", "0"});
  BaseWindow& w = createShown();
  TabInto(w.Ouverture);
  for (const char key : std::string("F/2,8")) QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(w.Ouverture->currentText(), "F/2,8");
  EXPECT_EQ(w.FrmH->text(), "36");
  EXPECT_EQ(QApplication::focusWidget(), w.Ouverture);
}

// Each list's other-value entry enables its controls; any other entry, or typed text that
// begins no entry, disables them again and keeps their texts.
struct OtherValueCase {
  const char* name;
  Pick list;
  Qt::Key otherEntryKey;  // completes to the last entry
  Pick edit;              // enabled and focused with the other entry
  Pick label;
};

class OtherValueTest : public WindowTest, public ::testing::WithParamInterface<OtherValueCase> {};

TEST_P(OtherValueTest, EnablesWithTheLastEntryAndDisablesOtherwise) {
  BaseWindow& w = createShown();
  const OtherValueCase& c = GetParam();
  auto* list = static_cast<ListBox*>(c.list(w));
  auto* edit = static_cast<EditBox*>(c.edit(w));
  TabInto(list);
  QTest::keyClick(list, c.otherEntryKey);
  ASSERT_EQ(list->itemIndex(), list->count() - 1);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_TRUE(c.label(w)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClicks(edit, "42");

  TabInto(list);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->itemIndex(), list->count() - 2);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(c.label(w)->isEnabled());
  EXPECT_EQ(edit->text(), "42");

  TabInto(list);
  QTest::keyClick(list, Qt::Key_A);
  ASSERT_TRUE(edit->isEnabled());
  TabInto(list);
  QTest::keyClick(list, Qt::Key_Z);  // begins no entry
  EXPECT_EQ(list->itemIndex(), -1);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(c.label(w)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OtherValueTest,
    ::testing::Values(OtherValueCase{"Format", [](BaseWindow& w) -> QWidget* { return w.Format; },
                                     Qt::Key_A, [](BaseWindow& w) -> QWidget* { return w.FrmH; },
                                     [](BaseWindow& w) -> QWidget* { return w.FrmDiff; }},
                      OtherValueCase{"Focale", [](BaseWindow& w) -> QWidget* { return w.Focale; },
                                     Qt::Key_A, [](BaseWindow& w) -> QWidget* { return w.FocDiff; },
                                     [](BaseWindow& w) -> QWidget* { return w.AutreFoc; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputEventsTest, ImposedAndComputedSwitchTheCircleControls) {
  BaseWindow& w = createShown();
  QSignalSpy clicks(w.CalculCoC, &RadioGroup::clicked);
  QTest::mouseClick(Option(w.CalculCoC, "Imposé"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(w.CConf->isHidden());
  EXPECT_TRUE(w.Label9->isHidden());
  EXPECT_TRUE(w.CercleConf->isHidden());
  // An empty imposed circle cannot be used: the hyperfocal distance and what follows fail.
  EXPECT_EQ(w.HyperFoc->text(), "");
  EXPECT_EQ(w.HyperFoc->palette().color(QPalette::Base), TintColour());

  QTest::mouseClick(Option(w.CalculCoC, "Imposé"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);

  QTest::mouseClick(Option(w.CalculCoC, "Calculé"), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_TRUE(w.CConf->isHidden());
  EXPECT_FALSE(w.Label9->isHidden());
  EXPECT_FALSE(w.CercleConf->isHidden());
  EXPECT_EQ(w.HyperFoc->text(), "14,880 m");
  EXPECT_EQ(w.HyperFoc->palette().color(QPalette::Base), InfoBackground());
}

// The defaults button runs FormatChange and FocaleChange itself (two passes), plus the
// handlers that its own setters fire when Distance or CalculCoC differ from the defaults.
TEST_F(InputEventsTest, DefaultsButtonFiresNoEventWhenTheInputsHoldTheDefaults) {
  BaseWindow& w = createShown();
  QSignalSpy distance(w.Distance, &EditBox::changed);
  QSignalSpy circle(w.CalculCoC, &RadioGroup::clicked);
  QTest::mouseClick(w.ValDef, Qt::LeftButton);
  EXPECT_EQ(distance.count(), 0);
  EXPECT_EQ(circle.count(), 0);
  EXPECT_EQ(w.DistMax->text(), "30,180 m");
}

TEST_F(InputEventsTest, DefaultsButtonPutsBackTheDefaultsFiringTheChangedControlsOnce) {
  BaseWindow& w = createShown();
  TabInto(w.Focale);
  QTest::keyClick(w.Focale, Qt::Key_A);  // "Autre focale"
  QTest::keyClicks(w.FocDiff, "85");
  QTest::mouseClick(Option(w.CalculCoC, "Imposé"), Qt::LeftButton);
  TabInto(w.Distance);
  QTest::keyClicks(w.Distance, "3");
  QSignalSpy distance(w.Distance, &EditBox::changed);
  QSignalSpy circle(w.CalculCoC, &RadioGroup::clicked);

  QTest::mouseClick(w.ValDef, Qt::LeftButton);
  EXPECT_EQ(distance.count(), 1);
  EXPECT_EQ(circle.count(), 1);
  EXPECT_EQ(w.Focale->currentText(), "50 mm");
  EXPECT_EQ(w.Distance->text(), "10");
  EXPECT_FALSE(w.FocDiff->isEnabled());
  EXPECT_FALSE(w.AutreFoc->isEnabled());
  EXPECT_EQ(w.FocDiff->text(), "85");
  EXPECT_TRUE(w.CConf->isHidden());
  EXPECT_EQ(w.DistMax->text(), "30,180 m");
}

TEST_F(InputEventsTest, CodeSettersFireNothingWhereTheRulesSaySo) {
  BaseWindow& w = create();
  QSignalSpy format(w.Format, &ListBox::changed);
  QSignalSpy distance(w.Distance, &EditBox::changed);
  QSignalSpy circle(w.CalculCoC, &RadioGroup::clicked);
  const QString results = w.DistMax->text();

  w.controls().setItemIndex(List::Format, 12);  // a list index: never an event
  w.controls().setText(Edit::Distance, "10");   // the same text: no event
  w.controls().setRadioIndex(0);                // the same choice: no event
  w.controls().setRadioIndex(-3);               // clamped to no choice: no event

  EXPECT_EQ(format.count(), 0);
  EXPECT_EQ(distance.count(), 0);
  EXPECT_EQ(circle.count(), 0);
  EXPECT_FALSE(w.FrmH->isEnabled());  // FormatChange did not run
  EXPECT_EQ(w.DistMax->text(), results);
}

struct TypedCase {
  const char* name;
  const char* typed;
  const char* gr;
  const char* distMin;
  const char* distMax;
  const char* calvora;
};

class TypedDistanceTest : public WindowTest, public ::testing::WithParamInterface<TypedCase> {};

// Typing replaces the selected text after tabbing into Distance, and each key recomputes.
TEST_P(TypedDistanceTest, ResultBoxesShowTheNewTexts) {
  BaseWindow& w = createShown();
  TabInto(w.Distance);
  QTest::keyClicks(w.Distance, GetParam().typed);
  EXPECT_EQ(w.Distance->text(), GetParam().typed);
  EXPECT_EQ(w.Gr->text(), GetParam().gr);
  EXPECT_EQ(w.DistMin->text(), QString::fromUtf8(GetParam().distMin));
  EXPECT_EQ(w.DistMax->text(), QString::fromUtf8(GetParam().distMax));
  EXPECT_EQ(w.Calvora->text(), QString::fromUtf8(GetParam().calvora));
  const QColor expected = QString(GetParam().gr).isEmpty() ? TintColour() : InfoBackground();
  EXPECT_EQ(w.Gr->palette().color(QPalette::Base), expected);
}

INSTANTIATE_TEST_SUITE_P(Typing, TypedDistanceTest,
                         ::testing::Values(TypedCase{"HalfMetreWithLeadingComma", ",5", "0,1111",
                                                     "0,485 m", "0,516 m", "0,030 m"},
                                           TypedCase{"BeyondHyperfocal", "15", "0,003344",
                                                     "7,483 m", "Infini", "Infinie"},
                                           TypedCase{"PointIsNoSeparator", "10.5", "", "", "", ""},
                                           TypedCase{"ExponentWithoutDigits", "1E", "0,05263",
                                                     "0,940 m", "1,068 m", "0,128 m"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
