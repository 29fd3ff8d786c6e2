// The planning camera's fixed formats, focal lengths and f-numbers are the numbers the window's
// tables hold once filled, entry for entry.
#include "calc/planning/camera.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>

#include "calc/optics.h"
#include "calc/tables.h"

namespace {

using namespace calvora;

Tables FilledAsTheWindowDoes() {
  Tables t;
  t.Size(static_cast<int>(ListEntries(List::Format).size()));
  t.Fill(static_cast<int>(ListEntries(List::Focale).size()),
         static_cast<int>(ListEntries(List::Ouverture).size()));
  return t;
}

TEST(PlanningCamera, FixedFormatsAreTheWindowsTables) {
  const Tables t = FilledAsTheWindowDoes();
  ASSERT_EQ(FixedFormatCount(), t.IdxAutreFrm);
  for (int k = 0; k < FixedFormatCount(); ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    EXPECT_EQ(DiagonalOf(k), t.TabDiag[at]) << k;
    EXPECT_EQ(LongSideOf(k), t.TabLarg[at]) << k;
    EXPECT_EQ(FormatText(k, ","), ListEntries(List::Format)[at]) << k;
    // The computed circle as the window computes it, against its 24 x 36 diagonal.
    EXPECT_EQ(CircleOf(MakeCamera(k, 50, FromFormat{})),
              ComputedCoC(t.TabDiag[at], t.TabDiag[static_cast<std::size_t>(t.Idx2436)]))
        << k;
  }
}

TEST(PlanningCamera, FixedFocalLengthsAndFNumbersAreTheWindowsTables) {
  const Tables t = FilledAsTheWindowDoes();
  // Every focal entry but the last, "Autre focale", which takes a typed value.
  ASSERT_EQ(FixedFocalEntries().size() + 1, t.TabFoc.size());
  for (std::size_t k = 0; k < FixedFocalEntries().size(); ++k) {
    EXPECT_EQ(FixedFocalEntries()[k].value, t.TabFoc[k]) << k;
    EXPECT_EQ(FixedFocalEntries()[k].text, ListEntries(List::Focale)[k]) << k;
  }
  ASSERT_EQ(ApertureEntries().size(), t.TabOuv.size());
  for (std::size_t k = 0; k < ApertureEntries().size(); ++k) {
    EXPECT_EQ(ApertureEntries()[k].value, t.TabOuv[k]) << k;
    EXPECT_EQ(ApertureEntries()[k].text, ListEntries(List::Ouverture)[k]) << k;
  }
}

TEST(PlanningCamera, AnEntryWithoutFixedSidesIsNoFormat) {
  for (const int k : {-1, FixedFormatCount()}) {
    EXPECT_THROW(DiagonalOf(k), std::out_of_range) << k;
    EXPECT_THROW(LongSideOf(k), std::out_of_range) << k;
  }
}

}  // namespace
