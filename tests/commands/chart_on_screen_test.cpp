// The chart as a screen shows it: translucent fills made opaque over white, the bands after the
// background, widest first; the rest of the picture as it was.
#include "commands/chart_on_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/planning.h"

namespace calvora {
namespace {

// Each translucent colour is mixed with white by its opacity and rounded: red 28 at 0.22 gives 255
// - 0.22 × 227 = 205.06, hence 205, and black at 0.5 gives 127.5, hence 128. The polygon 4 wide
// moves ahead of the one 1 wide, because an opaque wide band drawn last would hide the narrow one.
TEST(ChartOnScreen, BandsOpaqueAndWidestFirstAfterTheBackground) {
  const std::string svg =
      "<svg>\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      "<line x1=\"0\"/>\n"
      "<polygon points=\"0,0 1,0 1,1\" fill=\"#1c7ed6\" fill-opacity=\"0.22\" "
      "stroke=\"#1c7ed6\"/>\n"
      "<polygon points=\"0,0 4,0 4,4\" fill=\"#e8590c\" fill-opacity=\"0.22\" "
      "stroke=\"#e8590c\"/>\n"
      "<rect x=\"1\" fill=\"#000000\" fill-opacity=\"0.5\"/>\n"
      "</svg>\n";
  EXPECT_EQ(ChartOnScreen(svg),
            "<svg>\n"
            "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
            "<polygon points=\"0,0 4,0 4,4\" fill=\"rgb(250, 218, 202)\" stroke=\"#e8590c\"/>\n"
            "<polygon points=\"0,0 1,0 1,1\" fill=\"rgb(205, 227, 246)\" stroke=\"#1c7ed6\"/>\n"
            "<line x1=\"0\"/>\n"
            "<rect x=\"1\" fill=\"rgb(128, 128, 128)\"/>\n"
            "</svg>\n");
}

TEST(ChartOnScreen, TheChartKeepsItsTextsAndBands) {
  // Two apertures, so the picture must hold two bands, which the polygon count below relies on.
  const std::vector<std::string> words{"--format",   "8",  "--focal", "50",  "--aperture", "4",
                                       "--aperture", "16", "--from",  "0,5", "--to",       "50"};
  const PlanningResult chart = ComputePlanning(Command::Chart, words);
  ASSERT_FALSE(chart.refused);
  const std::string& svg = chart.output.picture;
  const std::string screen = ChartOnScreen(svg);
  EXPECT_EQ(screen.find("fill-opacity"), std::string::npos);
  // Counts the places where `what` starts, resuming one character after each match.
  auto count = [](const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(screen, "<polygon "), 2u);
  EXPECT_EQ(count(screen, "<text "), count(svg, "<text "));
  // The first band must come before the first line, or the opaque fill would paint over it.
  EXPECT_LT(screen.find("<polygon "), screen.find("<line "));
}

}  // namespace
}  // namespace calvora
