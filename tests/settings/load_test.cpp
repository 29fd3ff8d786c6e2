// Start-up with a settings file: the inputs, the enabled and visible states the load leaves
// through the handlers it fires, and the bytes the next close writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/settings/settings_fixture.h"

namespace calvora {
namespace {

using namespace std::string_literals;

// A complete file: "Autre Format (mm)", "Autre focale" with 35 mm, F/4, a distance of 2,5 m,
// the computed circle of confusion.
const std::string kFull = "12\r\n21\r\n3\r\n35\r\n4,5\r\n3\r\n0,05\r\n2,5\r\n0\r\n";
// kFull without its first line.
const std::string kAfterLine0 = "21\r\n3\r\n35\r\n4,5\r\n3\r\n0,05\r\n2,5\r\n0\r\n";
// kFull without its last line.
const std::string kFirstEight = "12\r\n21\r\n3\r\n35\r\n4,5\r\n3\r\n0,05\r\n2,5\r\n";

struct Inputs {
  int format, focale, ouverture;
  std::string focDiff, frmH, frmV, cConf, distance;
  int radio;
};

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // nothing: no file at all
  Inputs inputs;
  bool frmDiffEnabled;  // the label FrmDiff
  bool frmEnabled;      // the edits FrmH and FrmV
  std::string written;  // what the next close writes
};

// InitValDef's inputs on the designed empty texts.
const Inputs kDefaults = {8, 11, 5, "", "", "", "", "10", 0};
// InitValDef's inputs after the four texts of kFull were applied.
const Inputs kDefaultsWithTexts = {8, 11, 5, "35", "4,5", "3", "0,05", "10", 0};
const std::string kDefaultsWithTextsWritten =
    "8\r\n11\r\n5\r\n35\r\n4,5\r\n3\r\n0,05\r\n10\r\n0\r\n";
const Inputs kFullInputs = {12, 21, 3, "35", "4,5", "3", "0,05", "2,5", 0};
// kFull after a first line that selects entry 8.
const Inputs kFormat8Inputs = {8, 21, 3, "35", "4,5", "3", "0,05", "2,5", 0};
const std::string kFormat8Written = "8\r\n" + kAfterLine0;
const Inputs kNoFormatInputs = {-1, 21, 3, "35", "4,5", "3", "0,05", "2,5", 0};
const std::string kNoFormatWritten = "-1\r\n" + kAfterLine0;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string WithLine8(const std::string& line) {
  return Replace(kFull, "2,5\r\n0\r\n", "2,5\r\n" + line + "\r\n");
}

// The enabled states of FrmDiff and of FrmH/FrmV follow the last FormatChange of the load:
// it runs when the CConf or Distance text changes, from the file or from InitValDef's "10".
const LoadCase kLoadCases[] = {
    {"NoFile", std::nullopt, kDefaults, false, false, kDefaultFile},
    {"EmptyFile", "", kDefaults, false, false, kDefaultFile},
    {"CompleteFile", kFull, kFullInputs, true, true, kFull},
    {"EightLinesKeepTheFourTexts", kFirstEight, kDefaultsWithTexts, false, false,
     kDefaultsWithTextsWritten},
    // The fallback's "10" changes nothing here, so the state the file's own FormatChange runs
    // left (with "Autre Format (mm)") stays, although the default format is back.
    {"EightLinesWithDistanceTenKeepOtherFormatEnabled", Replace(kFirstEight, "2,5\r\n", "10\r\n"),
     kDefaultsWithTexts, true, true, kDefaultsWithTextsWritten},
    {"ThreeLinesApplyThenDefaults", "12\r\n21\r\n3\r\n", kDefaults, false, false, kDefaultFile},
    {"LinesAfterTheNinthIgnored", kFull + "7\r\nextra\r\n", kFullInputs, true, true, kFull},
    // Line 0 fails before anything is applied: every input, texts included, is the default.
    {"TrailingBlankInLine0", "8 \r\n" + kAfterLine0, kDefaults, false, false, kDefaultFile},
    {"LeadingBlankInLine0", " 8\r\n" + kAfterLine0, kFormat8Inputs, false, false, kFormat8Written},
    {"DollarHexInLine0", "$8\r\n" + kAfterLine0, kFormat8Inputs, false, false, kFormat8Written},
    {"ZeroXHexInLine0", "0x8\r\n" + kAfterLine0, kFormat8Inputs, false, false, kFormat8Written},
    {"AllOnesHexInLine0LeavesNoFormat", "$FFFFFFFF\r\n" + kAfterLine0, kNoFormatInputs, false,
     false, kNoFormatWritten},
    {"ByteOrderMark", "\xEF\xBB\xBF" + kFull, kDefaults, false, false, kDefaultFile},
    {"LineFeedsOnly", Replace(kFull, "\r\n", "\n"), kFullInputs, true, true, kFull},
    {"CarriageReturnsOnly", Replace(kFull, "\r\n", "\r"), kFullInputs, true, true, kFull},
    // The byte 0 cuts line 4 short and leaves five lines.
    {"ByteZeroEndsTheFile",
     "12\r\n21\r\n3\r\n35\r\n4,\0"
     "5\r\n3\r\n0,05\r\n2,5\r\n0\r\n"s,
     {8, 11, 5, "35", "4,", "", "", "10", 0},
     false,
     false,
     "8\r\n11\r\n5\r\n35\r\n4,\r\n\r\n\r\n10\r\n0\r\n"},
    {"MinusOneInLine0LeavesNoFormat", "-1\r\n" + kAfterLine0, kNoFormatInputs, false, false,
     kNoFormatWritten},
    {"NinetyNineInLine0LeavesNoFormat", "99\r\n" + kAfterLine0, kNoFormatInputs, false, false,
     kNoFormatWritten},
    {"TwoInLine8IsImposed",
     WithLine8("2"),
     {12, 21, 3, "35", "4,5", "3", "0,05", "2,5", 1},
     true,
     true,
     WithLine8("1")},
    // No selection runs no handler, and is saved as "1": the next start is in imposed mode.
    {"MinusOneInLine8LeavesNoMode",
     WithLine8("-1"),
     {12, 21, 3, "35", "4,5", "3", "0,05", "2,5", -1},
     true,
     true,
     WithLine8("1")},
    {"BadLine8KeepsTheTexts", WithLine8("x"), kDefaultsWithTexts, false, false,
     kDefaultsWithTextsWritten},
    // With no CConf and no Distance text, FormatChange never runs: the designed states stay.
    {"EmptyCConfAndDistanceKeepDesignedStates",
     "3\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n\r\n0\r\n",
     {3, 11, 5, "", "", "", "", "", 0},
     false,
     true,
     "3\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n\r\n0\r\n"},
    {"TextsKeptByteForByte",
     "8\r\n11\r\n5\r\n \xE9\xFF\r\n\t\r\n 1 \r\n\xC3\xA9\r\n10\r\n0\r\n",
     {8, 11, 5, " \xE9\xFF", "\t", " 1 ", "\xC3\xA9", "10", 0},
     false,
     false,
     "8\r\n11\r\n5\r\n \xE9\xFF\r\n\t\r\n 1 \r\n\xC3\xA9\r\n10\r\n0\r\n"},
};

// Failure messages name the row.
void PrintTo(const LoadCase& row, std::ostream* os) {
  *os << row.name;
}

class LoadTest : public testing::TestWithParam<LoadCase> {
 protected:
  ScopedTempDir dir_;
};

TEST_P(LoadTest, StartUpStateAndNextClose) {
  const LoadCase& c = GetParam();
  if (c.file) WriteBytes("UserCfg.txt", *c.file);
  Window w;
  w.Create();
  const MemoryControls& ctl = w.controls;

  EXPECT_EQ(ctl.itemIndex(List::Format), c.inputs.format);
  EXPECT_EQ(ctl.itemIndex(List::Focale), c.inputs.focale);
  EXPECT_EQ(ctl.itemIndex(List::Ouverture), c.inputs.ouverture);
  EXPECT_EQ(ctl.text(Edit::FocDiff), c.inputs.focDiff);
  EXPECT_EQ(ctl.text(Edit::FrmH), c.inputs.frmH);
  EXPECT_EQ(ctl.text(Edit::FrmV), c.inputs.frmV);
  EXPECT_EQ(ctl.text(Edit::CConf), c.inputs.cConf);
  EXPECT_EQ(ctl.text(Edit::Distance), c.inputs.distance);
  EXPECT_EQ(ctl.radioIndex(), c.inputs.radio);

  EXPECT_EQ(ctl.enabled(Widget::FrmDiff), c.frmDiffEnabled);
  EXPECT_EQ(ctl.enabled(Widget::FrmH), c.frmEnabled);
  EXPECT_EQ(ctl.enabled(Widget::FrmV), c.frmEnabled);
  // Nothing at start-up runs FocaleChange.
  EXPECT_FALSE(ctl.enabled(Widget::AutreFoc));
  EXPECT_FALSE(ctl.enabled(Widget::FocDiff));
  const bool imposed = c.inputs.radio == 1;
  EXPECT_EQ(ctl.visible(Widget::CConf), imposed);
  EXPECT_EQ(ctl.visible(Widget::Label9), !imposed);
  EXPECT_EQ(ctl.visible(Widget::CercleConf), !imposed);

  FormClose(w.base, "UserCfg.txt");
  EXPECT_EQ(ReadBytes("UserCfg.txt"), c.written);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTest, testing::ValuesIn(kLoadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The results of a start-up, box by box.
std::vector<std::pair<std::string, BoxColour>> Results(const MemoryControls& ctl) {
  std::vector<std::pair<std::string, BoxColour>> results;
  for (int b = 0; b <= static_cast<int>(Box::ChObjV); ++b)
    results.emplace_back(ctl.boxText(Box(b)), ctl.boxColour(Box(b)));
  return results;
}

int EntryIndex(List list, const std::string& text) {
  const auto entries = ListEntries(list);
  const auto at = std::find(entries.begin(), entries.end(), text);
  return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

class LoadResultsTest : public testing::Test {
 protected:
  ScopedTempDir dir_;
};

// "Autre focale" with 35 in FocDiff computes what the list's own "35 mm" entry computes,
// although FocDiff stays disabled.
TEST_F(LoadResultsTest, OtherFocalLengthDrivesTheResults) {
  const int focal35 = EntryIndex(List::Focale, "35 mm");
  ASSERT_GE(focal35, 0);

  WriteBytes("UserCfg.txt", "8\r\n21\r\n3\r\n35\r\n\r\n\r\n\r\n2,5\r\n0\r\n");
  Window other;
  other.Create();
  WriteBytes("UserCfg.txt",
             "8\r\n" + std::to_string(focal35) + "\r\n3\r\n\r\n\r\n\r\n\r\n2,5\r\n0\r\n");
  Window listed;
  listed.Create();

  EXPECT_EQ(other.controls.itemIndex(List::Focale), 21);
  EXPECT_FALSE(other.controls.enabled(Widget::FocDiff));
  EXPECT_EQ(other.controls.boxColour(Box::DistMin), BoxColour::Normal);
  EXPECT_EQ(Results(other.controls), Results(listed.controls));
}

// A distance written with a point where the separator is a comma is kept as it is; only the
// results that need the distance become unusable, and the next close writes it back.
TEST_F(LoadResultsTest, DistanceWithPointIsKeptButUnusable) {
  const std::string file = "8\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n10.5\r\n0\r\n";
  WriteBytes("UserCfg.txt", file);
  Window w(",");
  w.Create();

  EXPECT_EQ(w.controls.text(Edit::Distance), "10.5");
  EXPECT_EQ(w.controls.boxText(Box::HyperFoc), "14,880 m");
  EXPECT_EQ(w.controls.boxColour(Box::HyperFoc), BoxColour::Normal);
  for (const Box b : {Box::DistMin, Box::DistMax, Box::Calvora, Box::Gr, Box::ChObjH, Box::ChObjV})
    EXPECT_EQ(w.controls.boxColour(b), BoxColour::Tint) << Name(b);

  FormClose(w.base, "UserCfg.txt");
  EXPECT_EQ(ReadBytes("UserCfg.txt"), file);
}

// The list a load leaves in Cfg is the file's, lines after the ninth included.
TEST_F(LoadResultsTest, CfgHoldsTheFileLines) {
  WriteBytes("UserCfg.txt", "8\n11\n5\n\n\n\n\n10\n0\nmore");
  Window w;
  w.base.Cfg.emplace();
  LoadSettings(w.base);
  ASSERT_TRUE(w.base.Cfg);
  EXPECT_EQ(*w.base.Cfg,
            (std::vector<std::string>{"8", "11", "5", "", "", "", "", "10", "0", "more"}));
}

// Unreadable settings (a directory under the name) are a failure of the load like a missing
// file: the defaults apply and Cfg stays empty.
TEST_F(LoadResultsTest, DirectoryUnderTheNameGivesTheDefaults) {
  std::filesystem::create_directory("UserCfg.txt");
  Window w;
  w.Create();
  EXPECT_EQ(w.controls.itemIndex(List::Format), 8);
  EXPECT_EQ(w.controls.text(Edit::Distance), "10");
  ASSERT_TRUE(w.base.Cfg);
  EXPECT_TRUE(w.base.Cfg->empty());
}

}  // namespace
}  // namespace calvora
