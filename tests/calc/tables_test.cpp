// The reference tables: entry texts of the lists, sizing and filling, the computed diagonals and
// the other-format entry.
#include "calc/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/memory_window.h"

namespace calvora::test {
namespace {

struct EntryText {
  friend void PrintTo(const EntryText& row, std::ostream* out) { *out << row.name; }
  const char* name;
  List list;
  int index;
  const char* text;
};

class ListEntryTexts : public testing::TestWithParam<EntryText> {};

TEST_P(ListEntryTexts, AreExact) {
  const EntryText& e = GetParam();
  EXPECT_EQ(ListEntries(e.list).at(static_cast<std::size_t>(e.index)), e.text);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ListEntryTexts,
    testing::Values(
        EntryText{"FirstFormatOpensWithParenthesis", List::Format, 0, "3,4 x 4,5 mm (1/3,2 \"]"},
        EntryText{"FormatWithoutBlankBeforeX", List::Format, 2, "4,0x 5,3 mm [1/2,7 \"]"},
        EntryText{"FormatWithInchSign", List::Format, 6, "6,6 x 8,8 mm [2/3 \"]"},
        EntryText{"ApsWithoutUnit", List::Format, 7, "15,1 x 22,7 [APS]"},
        EntryText{"Reference24x36", List::Format, 8, "24 x 36 mm [35 mm]"},
        EntryText{"OtherFormat", List::Format, 12, "Autre Format (mm)"},
        EntryText{"ShortestFocal", List::Focale, 0, "3 mm"},
        EntryText{"DefaultFocal", List::Focale, 11, "50 mm"},
        EntryText{"OtherFocal", List::Focale, 21, "Autre focale"},
        EntryText{"DefaultAperture", List::Ouverture, 5, "F/5,6"},
        EntryText{"LastAperture", List::Ouverture, 10, "F/32"}),
    RowName());

TEST(Tables, ListSizes) {
  EXPECT_EQ(ListEntries(List::Format).size(), 13u);
  EXPECT_EQ(ListEntries(List::Focale).size(), 22u);
  EXPECT_EQ(ListEntries(List::Ouverture).size(), 11u);
}

TEST(Tables, SizingGivesZerosAndLeavesTheRestEmpty) {
  Tables t;
  t.Size(13);
  EXPECT_EQ(t.IdxAutreFrm, 12);
  for (const auto* table : {&t.TabLarg, &t.TabHaut, &t.TabDiag}) {
    EXPECT_EQ(*table, std::vector<Extended>(13, 0));
  }
  EXPECT_TRUE(t.TabFoc.empty());
  EXPECT_TRUE(t.TabOuv.empty());
  EXPECT_EQ(t.Idx2436, 0);
}

Tables Filled() {
  Tables t;
  t.Size(13);
  t.Fill(22, 11);
  return t;
}

TEST(Tables, FillingWritesTheNearestExtendedOfEachValue) {
  const Tables t = Filled();
  EXPECT_EQ(t.Idx2436, 8);
  EXPECT_EQ(t.TabLarg[0], 4.5_ext);
  EXPECT_EQ(t.TabHaut[0], 3.4_ext);
  EXPECT_EQ(t.TabLarg[7], 22.7_ext);
  EXPECT_EQ(t.TabHaut[7], 15.1_ext);
  EXPECT_EQ(t.TabLarg[11], 90.0_ext);
  ASSERT_EQ(t.TabFoc.size(), 22u);
  EXPECT_EQ(t.TabFoc[0], 3.0_ext);
  EXPECT_EQ(t.TabFoc[20], 400.0_ext);
  EXPECT_EQ(t.TabFoc[21], 0.0_ext);  // "Autre focale": never read
  ASSERT_EQ(t.TabOuv.size(), 11u);
  EXPECT_EQ(t.TabOuv[1], 1.4_ext);
  EXPECT_EQ(t.TabOuv[5], 5.6_ext);
  EXPECT_EQ(t.TabOuv[10], 32.0_ext);
  EXPECT_EQ(t.TabLarg[12], 0.0_ext);
  EXPECT_EQ(t.TabHaut[12], 0.0_ext);
  EXPECT_EQ(t.TabDiag[12], 0.0_ext);
}

TEST(Tables, DiagonalsToFourDecimals) {
  const Tables t = Filled();
  const Extended expected[] = {5.6400_ext,  6.1221_ext,  6.6400_ext,  6.9203_ext,
                               8.0000_ext,  8.9404_ext,  11.0000_ext, 27.2635_ext,
                               43.2666_ext, 75.0000_ext, 84.8528_ext, 108.1665_ext};
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    const Extended error = t.TabDiag[k] - expected[k];
    EXPECT_TRUE(error < 0.00005_ext && -error < 0.00005_ext) << "entry " << k;
  }
}

TEST(Tables, RightTriangleDiagonalsAreExact) {
  const Tables t = Filled();
  EXPECT_EQ(t.TabDiag[4], 8.0_ext);
  EXPECT_EQ(t.TabDiag[6], 11.0_ext);
  EXPECT_EQ(t.TabDiag[9], 75.0_ext);
}

TEST(Tables, OtherFormatDiagonalComesFromSidesAlreadyThere) {
  Tables t;
  t.Size(13);
  t.TabLarg[12] = 36;  // as a pass during the settings load leaves them
  t.TabHaut[12] = 24;
  t.Fill(22, 11);
  EXPECT_EQ(t.TabDiag[12], t.TabDiag[8]);
}

// Sides whose squares overflow cannot come from a fixed entry, only from a pass during the
// load; filling still completes and the other entries are right.
TEST(Tables, OtherFormatSidesTooLargeToSquareDoNotStopFilling) {
  Tables t;
  t.Size(13);
  t.TabLarg[12] = 1e3000_ext;
  EXPECT_NO_THROW(t.Fill(22, 11));
  EXPECT_EQ(t.TabDiag[12], 0.0_ext);
  EXPECT_EQ(t.TabDiag[9], 75.0_ext);
  EXPECT_EQ(t.TabOuv.size(), 11u);
}

TEST(Tables, FillingNeverWritesPastShortTables) {
  Tables t;
  t.Size(4);
  t.Fill(5, 3);
  EXPECT_EQ(t.TabLarg.size(), 4u);
  // sqrt(4.2² + 5.5²), each step rounded to 64 bits, as exact arithmetic gives it.
  EXPECT_EQ(t.TabDiag[3], 0xdd72c554eb294de3p-61_ext);
  EXPECT_EQ(t.TabFoc, (std::vector<Extended>{3, 5, 7, 10, 12}));
  EXPECT_EQ(t.TabOuv, (std::vector<Extended>{1, 1.4_ext, 2}));
}

// The window's other-format entry: zero until a pass runs with "Autre Format (mm)" and usable
// sides, then the same formula as the others.
TEST(Tables, OtherFormatEntryWrittenByThePass) {
  Window w;
  w.Start();
  EXPECT_EQ(w.base.tables().TabDiag[12], 0.0_ext);
  w.Compute({.format = 12, .frmH = "36", .frmV = "24"});
  EXPECT_EQ(w.base.tables().TabLarg[12], 36.0_ext);
  EXPECT_EQ(w.base.tables().TabHaut[12], 24.0_ext);
  EXPECT_EQ(w.base.tables().TabDiag[12], w.base.tables().TabDiag[8]);

  // An unusable short side: the new long side is stored, the rest keeps its values.
  w.Compute({.format = 12, .frmH = "60", .frmV = "x"});
  EXPECT_EQ(w.base.tables().TabLarg[12], 60.0_ext);
  EXPECT_EQ(w.base.tables().TabHaut[12], 24.0_ext);
  EXPECT_EQ(w.base.tables().TabDiag[12], w.base.tables().TabDiag[8]);
  // No other entry ever changes.
  EXPECT_EQ(w.base.tables().TabLarg[8], 36.0_ext);
}

}  // namespace
}  // namespace calvora::test
