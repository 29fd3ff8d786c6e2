// The creation phases, the default inputs and the input handlers on the in-memory window:
// enabled and visible states, focus, which events fire and what the boxes show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

// Written into a box before a handler runs: a pass replaces it, or empties the box if it fails.
constexpr const char* kStale = "stale";

TEST(FormCreate, FirstStartWithoutSettings) {
  Window w;
  w.base.FormCreate([&](TBase& b) {
    EXPECT_TRUE(b.Cfg.has_value());
    EXPECT_EQ(b.tables().TabDiag.size(), 13u);
    EXPECT_TRUE(b.tables().TabFoc.empty());
    b.InitValDef();
    // The pass run by the default distance failed at the focal-length lookup.
    EXPECT_EQ(w.controls.boxText(Box::FocEquival), "");
    EXPECT_EQ(w.controls.boxColour(Box::HyperFoc), BoxColour::Tint);
  });
  EXPECT_EQ(w.log.fired, std::vector{Sender::Distance});

  EXPECT_EQ(w.controls.listText(List::Format), "24 x 36 mm [35 mm]");
  EXPECT_EQ(w.controls.listText(List::Focale), "50 mm");
  EXPECT_EQ(w.controls.listText(List::Ouverture), "F/5,6");
  EXPECT_EQ(w.controls.text(Edit::Distance), "10");
  EXPECT_EQ(w.controls.radioIndex(), 0);
  EXPECT_EQ(w.controls.boxText(Box::HyperFoc), "14,880 m");
  EXPECT_EQ(w.controls.boxText(Box::ChObjV), "4,776 m");
  EXPECT_TRUE(w.Tinted().empty());
  // The default distance ran FormatChange; nothing ran FocaleChange.
  for (Widget x :
       {Widget::FrmDiff, Widget::FrmH, Widget::FrmV, Widget::AutreFoc, Widget::FocDiff}) {
    EXPECT_FALSE(w.controls.enabled(x));
  }
  EXPECT_FALSE(w.controls.visible(Widget::CConf));
  EXPECT_TRUE(w.controls.visible(Widget::CercleConf));
  EXPECT_FALSE(w.controls.focus().has_value());
  EXPECT_EQ(w.base.Cfg, std::vector<std::string>{});
}

// A load as the settings file would apply it: indices, then texts, then the radio group. Each
// pass it fires runs with zero diagonals and no f-numbers, and fails before the distance.
TEST(FormCreate, PassesDuringTheLoadFailQuietlyAndTheLastOneComputes) {
  Window w;
  w.base.FormCreate([&](TBase&) {
    w.controls.setItemIndex(List::Format, 12);
    w.controls.setItemIndex(List::Focale, 21);
    w.controls.setItemIndex(List::Ouverture, 5);
    w.controls.setText(Edit::FocDiff, "50");
    w.controls.setText(Edit::FrmH, "36");
    w.controls.setText(Edit::FrmV, "24");
    w.controls.setText(Edit::CConf, "0,03");
    w.controls.setText(Edit::Distance, "10");
    w.controls.setRadioIndex(1);
    // 50 x (zero reference diagonal) / 43.27 is 0, no focal length: both boxes stay empty and
    // tinted; the imposed circle is written; then the f-number table is still empty.
    EXPECT_EQ(w.controls.boxText(Box::FocEquival), "");
    EXPECT_EQ(w.controls.boxColour(Box::VitesseMin), BoxColour::Tint);
    EXPECT_EQ(w.controls.boxText(Box::CercleConf), "0,0300 mm");
    EXPECT_EQ(w.controls.boxText(Box::HyperFoc), "");
    EXPECT_EQ(w.controls.boxColour(Box::DistMin), BoxColour::Tint);
  });
  EXPECT_EQ(w.log.fired, (std::vector{Sender::FocDiff, Sender::FrmH, Sender::FrmV, Sender::CConf,
                                      Sender::Distance, Sender::CalculCoC}));
  EXPECT_EQ(w.controls.boxText(Box::FocEquival), "50 mm");
  EXPECT_EQ(w.controls.boxText(Box::Calvora), "24,190 m");
  EXPECT_TRUE(w.Tinted().empty());
  EXPECT_TRUE(w.controls.enabled(Widget::FrmDiff));   // Format stood on its last entry
  EXPECT_FALSE(w.controls.enabled(Widget::FocDiff));  // FocaleChange never ran
  EXPECT_TRUE(w.controls.visible(Widget::CConf));
  EXPECT_FALSE(w.controls.visible(Widget::Label9));
  EXPECT_FALSE(w.controls.focus().has_value());  // edits as senders never move it
}

struct FormatCase {
  friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.name; }
  const char* name;
  int format;
  Sender sender;
  bool enabled;
  bool focusFrmH;
};

class FormatChangeCase : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatChangeCase, OtherFormatControls) {
  const FormatCase& c = GetParam();
  Window w;
  w.Start();
  w.Set({.format = c.format, .frmH = "36", .frmV = "24"});
  w.controls.setBoxText(Box::HyperFoc, kStale);
  w.base.FormatChange(c.sender);
  for (Widget x : {Widget::FrmDiff, Widget::FrmH, Widget::FrmV}) {
    EXPECT_EQ(w.controls.enabled(x), c.enabled);
  }
  EXPECT_EQ(w.controls.focus() == Widget::FrmH, c.focusFrmH);
  EXPECT_EQ(w.controls.text(Edit::FrmH), "36");
  EXPECT_EQ(w.controls.text(Edit::FrmV), "24");
  EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FormatChangeCase,
    testing::Values(FormatCase{"OtherFormatChosen", 12, Sender::Format, true, true},
                    FormatCase{"ApertureChangedOnOtherFormat", 12, Sender::Ouverture, true, false},
                    FormatCase{"DistanceTypedOnOtherFormat", 12, Sender::Distance, true, false},
                    FormatCase{"CircleTypedOnOtherFormat", 12, Sender::CConf, true, false},
                    FormatCase{"CalledByCodeOnOtherFormat", 12, Sender::None, true, false},
                    FormatCase{"FixedFormatChosen", 8, Sender::Format, false, false},
                    FormatCase{"FormatWithoutSelection", -1, Sender::Format, false, false}),
    RowName());

struct FocaleCase {
  friend void PrintTo(const FocaleCase& row, std::ostream* out) { *out << row.name; }
  const char* name;
  int focale;
  Sender sender;
  bool enabled;
  bool focusFocDiff;
};

class FocaleChangeCase : public testing::TestWithParam<FocaleCase> {};

TEST_P(FocaleChangeCase, OtherFocalControls) {
  const FocaleCase& c = GetParam();
  Window w;
  w.Start();
  w.Set({.focale = c.focale, .focDiff = "85"});
  w.controls.setBoxText(Box::HyperFoc, kStale);
  w.base.FocaleChange(c.sender);
  EXPECT_EQ(w.controls.enabled(Widget::AutreFoc), c.enabled);
  EXPECT_EQ(w.controls.enabled(Widget::FocDiff), c.enabled);
  EXPECT_EQ(w.controls.focus() == Widget::FocDiff, c.focusFocDiff);
  EXPECT_EQ(w.controls.text(Edit::FocDiff), "85");
  EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FocaleChangeCase,
    testing::Values(FocaleCase{"OtherFocalChosen", 21, Sender::Focale, true, true},
                    FocaleCase{"CalledByCodeOnOtherFocal", 21, Sender::None, true, false},
                    FocaleCase{"ListedFocalChosen", 11, Sender::Focale, false, false},
                    FocaleCase{"FocaleWithoutSelection", -1, Sender::Focale, false, false}),
    RowName());

TEST(Handlers, CalculCoCClickShowsTheControlsOfTheMode) {
  struct Row {
    int index;
    bool imposed;
  };
  for (const Row r : {Row{1, true}, Row{0, false}, Row{-1, false}}) {
    Window w;
    w.Start();
    w.Set({.calculCoC = 1});
    w.base.CalculCoCClick(Sender::CalculCoC);  // start from the imposed mode on screen
    w.Set({.calculCoC = r.index});
    w.controls.setBoxText(Box::HyperFoc, kStale);
    w.base.CalculCoCClick(Sender::CalculCoC);
    EXPECT_EQ(w.controls.visible(Widget::CConf), r.imposed) << r.index;
    EXPECT_EQ(w.controls.visible(Widget::Label9), !r.imposed) << r.index;
    EXPECT_EQ(w.controls.visible(Widget::CercleConf), !r.imposed) << r.index;
    EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
  }
}

TEST(Handlers, FocDiffChangeOnlyRecomputes) {
  Window w;
  w.Start();
  w.Set({.focale = 21, .focDiff = "100"});
  w.controls.setBoxText(Box::HyperFoc, kStale);
  w.base.FocDiffChange(Sender::FocDiff);
  EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
  EXPECT_EQ(w.controls.boxText(Box::FocEquival), "100 mm");
  EXPECT_FALSE(w.controls.enabled(Widget::FocDiff));
}

TEST(InitValDef, AlreadyAtDefaultsFiresNothing) {
  Window w;
  w.Start();
  w.log.fired.clear();
  w.controls.setBoxText(Box::HyperFoc, kStale);
  w.base.InitValDef();
  EXPECT_TRUE(w.log.fired.empty());
  EXPECT_EQ(w.controls.boxText(Box::HyperFoc), kStale) << "recomputed";
}

TEST(InitValDef, SetsTheDefaultsAndKeepsTheOtherTexts) {
  Window w;
  w.Start();
  w.Set({.format = 12,
         .focale = 21,
         .ouverture = 0,
         .calculCoC = 1,
         .focDiff = "85",
         .frmH = "36",
         .frmV = "24",
         .cConf = "0,02",
         .distance = "3"});
  w.log.fired.clear();
  w.base.InitValDef();
  EXPECT_EQ(w.log.fired, (std::vector{Sender::Distance, Sender::CalculCoC}));
  EXPECT_EQ(w.controls.itemIndex(List::Format), 8);
  EXPECT_EQ(w.controls.itemIndex(List::Focale), 11);
  EXPECT_EQ(w.controls.itemIndex(List::Ouverture), 5);
  EXPECT_EQ(w.controls.text(Edit::Distance), "10");
  EXPECT_EQ(w.controls.radioIndex(), 0);
  EXPECT_EQ(w.controls.text(Edit::FocDiff), "85");
  EXPECT_EQ(w.controls.text(Edit::FrmH), "36");
  EXPECT_EQ(w.controls.text(Edit::FrmV), "24");
  EXPECT_EQ(w.controls.text(Edit::CConf), "0,02");
}

TEST(ValDefClick, AtDefaultsRecomputesWithoutEvents) {
  Window w;
  w.Start();
  w.log.fired.clear();
  w.controls.setBoxText(Box::HyperFoc, kStale);
  w.base.ValDefClick(Sender::ValDef);
  EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
  EXPECT_TRUE(w.log.fired.empty());
  EXPECT_FALSE(w.controls.focus().has_value());
}

TEST(ValDefClick, FromOtherInputsPutsTheDefaultsBack) {
  Window w;
  w.Start();
  w.controls.setItemIndex(List::Focale, 21);
  w.controls.setEvents(&w.log);
  w.base.FocaleChange(Sender::Focale);  // the user chose "Autre focale"
  w.controls.setText(Edit::FocDiff, "85");
  w.controls.setItemIndex(List::Format, 12);
  w.base.FormatChange(Sender::Format);
  w.controls.setRadioIndex(1);
  w.controls.setText(Edit::Distance, "3");
  ASSERT_TRUE(w.controls.enabled(Widget::FocDiff));
  ASSERT_TRUE(w.controls.enabled(Widget::FrmH));
  w.log.fired.clear();
  w.controls.setBoxText(Box::HyperFoc, kStale);

  w.base.ValDefClick(Sender::ValDef);
  EXPECT_NE(w.controls.boxText(Box::HyperFoc), kStale) << "not recomputed";
  EXPECT_EQ(w.log.fired, (std::vector{Sender::Distance, Sender::CalculCoC}));
  EXPECT_EQ(w.controls.listText(List::Focale), "50 mm");
  EXPECT_EQ(w.controls.text(Edit::FocDiff), "85");
  for (Widget x :
       {Widget::AutreFoc, Widget::FocDiff, Widget::FrmDiff, Widget::FrmH, Widget::FrmV}) {
    EXPECT_FALSE(w.controls.enabled(x));
  }
  EXPECT_FALSE(w.controls.visible(Widget::CConf));
  EXPECT_TRUE(w.controls.visible(Widget::CercleConf));
  EXPECT_EQ(w.controls.boxText(Box::DistMax), "30,180 m");
}

// What the user sees after each control's event, from a window restored on both "other"
// entries in the imposed mode, whose other-value controls are still disabled and whose boxes
// still show the defaults' results (as a settings load leaves them before any event): which
// controls come alive, where the cursor goes, and whether the boxes show the restored 85 mm.
struct Wire {
  friend void PrintTo(const Wire& row, std::ostream* out) { *out << row.name; }
  const char* name;
  Sender sender;
  bool otherFormatEnabled, otherFocalEnabled, imposedCircleShown;
  std::optional<Widget> focus;
  const char* focEquival;
};

class EventOutcome : public testing::TestWithParam<Wire> {};

TEST_P(EventOutcome, ShowsTheStatesAndResultsTheUserExpects) {
  const Wire& r = GetParam();
  Window w;
  w.Start();
  w.Set({.format = 12,
         .focale = 21,
         .calculCoC = 1,
         .focDiff = "85",
         .frmH = "36",
         .frmV = "24",
         .cConf = "0,03"});
  ASSERT_EQ(w.controls.boxText(Box::FocEquival), "50 mm");
  w.base.changed(r.sender);
  for (Widget x : {Widget::FrmDiff, Widget::FrmH, Widget::FrmV}) {
    EXPECT_EQ(w.controls.enabled(x), r.otherFormatEnabled);
  }
  for (Widget x : {Widget::AutreFoc, Widget::FocDiff}) {
    EXPECT_EQ(w.controls.enabled(x), r.otherFocalEnabled);
  }
  EXPECT_EQ(w.controls.visible(Widget::CConf), r.imposedCircleShown);
  EXPECT_EQ(w.controls.visible(Widget::CercleConf), !r.imposedCircleShown);
  EXPECT_EQ(w.controls.focus(), r.focus);
  EXPECT_EQ(w.controls.boxText(Box::FocEquival), r.focEquival);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventOutcome,
    testing::Values(Wire{"FormatChosen", Sender::Format, true, false, false, Widget::FrmH, "85 mm"},
                    // Only a choice in the format list leads on to the width; the aperture list
                    // keeps the focus.
                    Wire{"ApertureChosen", Sender::Ouverture, true, false, false, {}, "85 mm"},
                    Wire{"DistanceTyped", Sender::Distance, true, false, false, {}, "85 mm"},
                    Wire{"CircleTyped", Sender::CConf, true, false, false, {}, "85 mm"},
                    Wire{"FocalChosen", Sender::Focale, false, true, false, Widget::FocDiff,
                         "85 mm"},
                    Wire{"OtherFocalTyped", Sender::FocDiff, false, false, false, {}, "85 mm"},
                    Wire{"WidthTyped", Sender::FrmH, false, false, false, {}, "85 mm"},
                    Wire{"HeightTyped", Sender::FrmV, false, false, false, {}, "85 mm"},
                    Wire{"CircleModeClicked", Sender::CalculCoC, false, false, true, {}, "85 mm"},
                    // The defaults come back: the listed 50 mm, the computed circle.
                    Wire{"DefaultsClicked", Sender::ValDef, false, false, false, {}, "50 mm"},
                    Wire{"NoSender", Sender::None, false, false, false, {}, "50 mm"}),
    RowName());

}  // namespace
}  // namespace calvora::test
