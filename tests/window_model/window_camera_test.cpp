// The calculator's inputs a planning tool starts from, read off the window's controls.
#include "window_model/window_camera.h"

#include <gtest/gtest.h>

#include "window_model/memory_controls.h"

namespace {

using namespace calvora;

// The two lists answer with entries: format 8 stays an index, while entry 14 of Focale comes back
// as its text, 100.
TEST(CameraOfWindow, ListEntriesGiveTheirNumbers) {
  MemoryControls c;
  c.setItemIndex(List::Format, 8);
  c.setItemIndex(List::Focale, 14);
  c.setRadioIndex(0);
  c.setText(Edit::CConf, "0,02");  // kept in its edit, but the window computes the circle
  // Format 8 is not the free entry, so larg and haut must stay empty although this edit holds a
  // text.
  c.setText(Edit::FrmH, "36");
  const WindowCamera camera = CameraOfWindow(c, ",");
  EXPECT_EQ(camera.format, 8);
  EXPECT_EQ(camera.focal, "100");
  EXPECT_EQ(camera.larg, "");
  EXPECT_EQ(camera.haut, "");
  EXPECT_EQ(camera.coc, "");
}

TEST(CameraOfWindow, OtherEntriesGiveTheTypedTexts) {
  MemoryControls c;
  c.setItemIndex(List::Format, 12);
  c.setText(Edit::FrmH, "36");
  c.setText(Edit::FrmV, "24");
  c.setItemIndex(List::Focale, 21);
  c.setText(Edit::FocDiff, "85,5");
  // Radio 1 lets the typed circle through: the same 0,02 that radio 0 leaves out in the test
  // above.
  c.setRadioIndex(1);
  c.setText(Edit::CConf, "0,02");
  const WindowCamera camera = CameraOfWindow(c, ",");
  EXPECT_EQ(camera.format, 12);
  EXPECT_EQ(camera.larg, "36");
  EXPECT_EQ(camera.haut, "24");
  EXPECT_EQ(camera.focal, "85,5");
  EXPECT_EQ(camera.coc, "0,02");
}

TEST(CameraOfWindow, NoSelectionGivesNothingToStartFrom) {
  MemoryControls c;
  // With -1 the format passes through unchanged, but the focal length has no such mark and becomes
  // an empty text.
  c.setItemIndex(List::Format, -1);
  c.setItemIndex(List::Focale, -1);
  const WindowCamera camera = CameraOfWindow(c, ",");
  EXPECT_EQ(camera.format, -1);
  EXPECT_EQ(camera.focal, "");
}

}  // namespace
