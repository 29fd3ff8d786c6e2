// A photo's values set as the calculator's inputs: the format entry within 1 %, else the other
// format with its sides; the focal length entry, else the other focal length; the nearest
// aperture with its sentence; the distance when known. Each input is set with its event, so
// the window ends as if the user had chosen them.
#include "window_model/photo_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/tables.h"
#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

struct Case {
  const char* name;
  // In order: width, height, focal length, f-number, distance, and whether the focus was at
  // infinity. An empty optional is a value the photo does not give.
  ShotValues shot;
  // What the window shows after.
  std::string format, frmH, frmV, focale, focDiff, ouverture, distance;
  // Compared in order: format, focal length, aperture, distance. A value that is known and
  // matched, or put in an "other" field, adds no sentence.
  std::vector<std::string> notes;
  // A list's event comes before those of its "other" fields. A chosen list entry raises its event
  // even if it was already selected, as 50 mm is at the start, while an edit raises one only if
  // its text changes: a distance of 10 equals the default and leaves no Distance event.
  std::vector<Sender> fired;
  // Last, so that rows using the comma can leave it out.
  std::string separator = ",";
};

// The 1 % limit applies to each side: 22.9 against 22.7 is 0.9 % off and matches, 24.25 against 24
// is 1.04 % off and does not. The separator affects the figures written into fields and sentences,
// but the list entries keep their comma, hence "F/6.3 lue : F/5,6".
const std::vector<Case> kCases = {
    {"FullFrameWithinOnePercent",
     {35.99_ext, 24.02_ext, 50.0_ext, 7.1_ext, 3.0_ext, false},
     "24 x 36 mm [35 mm]",
     "",
     "",
     "50 mm",
     "",
     "F/8",
     "3",
     {"F/7,1 lue : F/8, la plus proche de la liste"},
     {Sender::Format, Sender::Focale, Sender::Ouverture, Sender::Distance}},
    {"ApsWithinOnePercentAndAnExactAperture",
     {22.9_ext, 15.2_ext, 35.0_ext, 5.6_ext, 0.45_ext, false},
     "15,1 x 22,7 [APS]",
     "",
     "",
     "35 mm",
     "",
     "F/5,6",
     "0,45",
     {},
     {Sender::Format, Sender::Focale, Sender::Ouverture, Sender::Distance}},
    {"OtherFormatAndOtherFocal",
     {23.5_ext, 15.6_ext, 18.5_ext, 4.0_ext, 2.5_ext, false},
     "Autre Format (mm)",
     "23,5",
     "15,6",
     "Autre focale",
     "18,5",
     "F/4",
     "2,5",
     {},
     {Sender::Format, Sender::FrmH, Sender::FrmV, Sender::Focale, Sender::FocDiff,
      Sender::Ouverture, Sender::Distance}},
    {"JustBeyondOnePercentIsAnotherFormat",
     {36.0_ext, 24.25_ext, 50.0_ext, 8.0_ext, 10.0_ext, false},
     "Autre Format (mm)",
     "36",
     "24,25",
     "50 mm",
     "",
     "F/8",
     "10",
     {},
     {Sender::Format, Sender::FrmH, Sender::FrmV, Sender::Focale, Sender::Ouverture}},
    {"PointSeparator",
     {23.5_ext, 15.6_ext, 18.5_ext, 6.3_ext, 1.25_ext, false},
     "Autre Format (mm)",
     "23.5",
     "15.6",
     "Autre focale",
     "18.5",
     "F/5,6",
     "1.25",
     {"F/6.3 lue : F/5,6, la plus proche de la liste"},
     {Sender::Format, Sender::FrmH, Sender::FrmV, Sender::Focale, Sender::FocDiff,
      Sender::Ouverture, Sender::Distance},
     "."},
    {"BeyondTheListsEndsTheNearestIsTheEnd",
     {36.0_ext, 24.0_ext, 400.0_ext, 45.0_ext, std::nullopt, true},
     "24 x 36 mm [35 mm]",
     "",
     "",
     "400 mm",
     "",
     "F/32",
     "10",
     {"F/45 lue : F/32, la plus proche de la liste",
      "Mise au point à l'infini : le calculateur garde sa distance."},
     {Sender::Format, Sender::Focale, Sender::Ouverture}},
    {"UnknownValuesAreKept",
     {std::nullopt, std::nullopt, 100.0_ext, std::nullopt, std::nullopt, false},
     "24 x 36 mm [35 mm]",
     "",
     "",
     "100 mm",
     "",
     "F/5,6",
     "10",
     {"Format inconnu : le calculateur garde le sien.",
      "Ouverture inconnue : le calculateur garde la sienne.",
      "Distance inconnue : le calculateur garde la sienne."},
     {Sender::Focale}},
    {"WideOpenBelowTheList",
     {6.4_ext, 4.8_ext, std::nullopt, 0.95_ext, 0.8_ext, false},
     "4,8 x 6,4 mm [1/2 \"]",
     "",
     "",
     "50 mm",
     "",
     "F/1",
     "0,8",
     {"Focale inconnue : le calculateur garde la sienne.",
      "F/0,95 lue : F/1, la plus proche de la liste"},
     {Sender::Format, Sender::Ouverture, Sender::Distance}},
};

// One row per photo, each run in a new window so that no input carries over from another row.
class PhotoChoice : public ::testing::TestWithParam<Case> {};

TEST_P(PhotoChoice, SetsTheInputsAsTheUserWould) {
  const Case& c = GetParam();
  Window w(c.separator);
  w.Start();
  // Starting the window raises events of its own; clearing them leaves only those of SetInputs to
  // compare.
  w.log.fired.clear();
  // The choice is made from the photo's values alone, without the controls, so its sentences can
  // be checked before anything is set.
  const WindowChoice choice = ChooseInputs(c.shot, c.separator, Language::French);
  EXPECT_EQ(choice.notes, c.notes);
  // The event receiver is passed along with the controls because setting a list index raises no
  // event by itself.
  SetInputs(choice, w.controls, w.log);
  EXPECT_EQ(w.log.fired, c.fired);
  EXPECT_EQ(w.controls.listText(List::Format), c.format);
  EXPECT_EQ(w.controls.listText(List::Focale), c.focale);
  EXPECT_EQ(w.controls.listText(List::Ouverture), c.ouverture);
  EXPECT_EQ(w.controls.text(Edit::Distance), c.distance);
  const bool otherFormat = c.format == "Autre Format (mm)";
  const bool otherFocal = c.focale == "Autre focale";
  // The side texts are checked only for the other format, where they count. The rows with a listed
  // format leave them empty.
  if (otherFormat) {
    EXPECT_EQ(w.controls.text(Edit::FrmH), c.frmH);
    EXPECT_EQ(w.controls.text(Edit::FrmV), c.frmV);
  }
  if (otherFocal) {
    EXPECT_EQ(w.controls.text(Edit::FocDiff), c.focDiff);
  }
  // The handlers ran: the other entries' fields are open exactly when chosen, and the boxes
  // are those a window computes from the same inputs.
  EXPECT_EQ(w.controls.enabled(Widget::FrmH), otherFormat);
  EXPECT_EQ(w.controls.enabled(Widget::FocDiff), otherFocal);
  Window fresh(c.separator);
  fresh.Start();
  // The same final inputs computed in one go, with 0 for the computed circle and so no circle
  // text. A difference would mean that the last pass in the first window ran before all inputs
  // were in place.
  fresh.Compute({w.controls.itemIndex(List::Format), w.controls.itemIndex(List::Focale),
                 w.controls.itemIndex(List::Ouverture), 0, w.controls.text(Edit::FocDiff),
                 w.controls.text(Edit::FrmH), w.controls.text(Edit::FrmV), "",
                 w.controls.text(Edit::Distance)});
  for (Box b : kAllBoxes) {
    EXPECT_EQ(w.controls.boxText(b), fresh.controls.boxText(b)) << BoxName(b);
  }
  // Two windows that both failed would have equal, empty boxes; this rules that out.
  EXPECT_FALSE(w.controls.boxText(Box::HyperFoc).empty());
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoChoice, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PhotoChoice, NearestEntries) {
  // Within 1 % on both sides, the closer of two candidates.
  EXPECT_EQ(FormatEntryOf(36.35_ext, 23.77_ext), kIdx2436);
  // 36.37 is 1.03 % over 36, so the format is refused although the height is exact: both sides
  // must fit.
  EXPECT_EQ(FormatEntryOf(36.37_ext, 24.0_ext), std::nullopt);
  EXPECT_EQ(FormatEntryOf(60.0_ext, 60.5_ext), 10);  // "6 x 6 cm", not "4,5 x 6 cm"
  // The tolerance for focal lengths is far tighter than for formats: 50.004 is still the 50 mm
  // entry, 50.01 is not and would go to the other focal length.
  EXPECT_EQ(FocalEntryOf(50.004_ext), 11);
  EXPECT_EQ(FocalEntryOf(50.01_ext), std::nullopt);
  // In stops: F/4,8 is nearer F/5,6 (1.17x) than F/4 (1.2x), though nearer F/4 in figures.
  EXPECT_EQ(ApertureEntries()[static_cast<std::size_t>(NearestApertureEntry(4.8_ext))].text,
            "F/5,6");
  // 9 is 1.125 times 8, while 11 is 1.22 times 9, so F/8 is nearer as a ratio too.
  EXPECT_EQ(ApertureEntries()[static_cast<std::size_t>(NearestApertureEntry(9.0_ext))].text, "F/8");
}

// The separator and the language are separate arguments. Format and focal length match entries
// here, so only the aperture and the missing distance give a sentence.
TEST(PhotoChoice, SentencesInTheWindowsLanguage) {
  const ShotValues shot{36.0_ext, 24.0_ext, 50.0_ext, 7.1_ext, std::nullopt, false};
  EXPECT_EQ(ChooseInputs(shot, ".", Language::English).notes,
            (std::vector<std::string>{"F/7.1 read: F/8, the nearest in the list",
                                      "Distance unknown: the calculator keeps its own."}));
}

}  // namespace
}  // namespace calvora::test
