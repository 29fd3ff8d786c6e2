// The Planification window's settings file: what it writes reads back the same, texts that
// would break a line are kept on theirs, and a damaged line costs only itself.
#include "ui/planning/planning_settings.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(PlanningSettings, WhatIsWrittenReadsBack) {
  PlanningSettings settings;
  settings.following = false;
  settings.tool = "blur";
  settings.fields["camera.size"] = {"36", "24"};
  settings.fields["table.aperture"] = {"2,8 4"};
  settings.fields["plan.far"] = {""};
  const std::string written = WritePlanningSettings(settings);
  EXPECT_EQ(written, "suivi=0\noutil=blur\ncamera.size=36\t24\nplan.far=\ntable.aperture=2,8 4\n");
  const PlanningSettings read = ReadPlanningSettings(written);
  EXPECT_EQ(read.following, false);
  EXPECT_EQ(read.tool, "blur");
  EXPECT_EQ(read.fields, settings.fields);
}

TEST(PlanningSettings, ALineBreakOrTabInATextBecomesABlank) {
  PlanningSettings settings;
  settings.fields["table.distance"] = {"1\n2\r3\t4"};
  EXPECT_EQ(ReadPlanningSettings(WritePlanningSettings(settings)).fields.at("table.distance"),
            std::vector<std::string>{"1 2 3 4"});
}

TEST(PlanningSettings, UnreadableLinesAreLeftOut) {
  const PlanningSettings read =
      ReadPlanningSettings("suivi=oui\r\n=5\r\nsans egal\r\ntable.aperture=8\r\n");
  EXPECT_TRUE(read.following);
  EXPECT_EQ(read.fields.size(), 1u);
  EXPECT_EQ(read.fields.at("table.aperture"), std::vector<std::string>{"8"});
}

}  // namespace
}  // namespace calvora
