// The chart's picture: one band per aperture inside the plot, clipped where the far limit is
// unbounded, hyperfocal marks where they fall in range, texts with the separator and escaped.
#include "calc/planning/depth_chart.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calc/planning/camera.h"
#include "calc/planning/planning_error.h"

namespace {

using namespace calvora;  // the _ext literals

const Camera kFullFrame50 = MakeCamera(8, 50, FromFormat{});  // 24 x 36, 50 mm, c 0,03 mm

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The y coordinates of every polygon point.
std::vector<double> BandYs(const std::string& svg) {
  std::vector<double> ys;
  const std::regex polygon("<polygon points=\"([^\"]*)\"");
  const std::regex point("[-0-9.]+,([-0-9.]+)");
  for (std::sregex_iterator p(svg.begin(), svg.end(), polygon), end; p != end; ++p) {
    const std::string points = (*p)[1];
    for (std::sregex_iterator q(points.begin(), points.end(), point); q != end; ++q) {
      ys.push_back(std::stod((*q)[1]));
    }
  }
  return ys;
}

TEST(DepthChart, OneBandPerApertureClippedToThePlot) {
  const std::string svg = DepthChart(kFullFrame50, {4, 8, 16}, 0.5_ext, 50, ",");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_EQ(Count(svg, "<polygon "), 3);
  // Every aperture reaches its hyperfocal distance within 0,5..50 m, so every band is clipped
  // at the top of the plot (y 70) and none leaves the frame (70..480).
  const std::vector<double> ys = BandYs(svg);
  ASSERT_FALSE(ys.empty());
  for (double y : ys) {
    EXPECT_GE(y, 70.0);
    EXPECT_LE(y, 480.0);
  }
  EXPECT_GE(Count(svg, ",70.0 "), 3) << "each band touches the top edge";
}

TEST(DepthChart, HyperfocalMarkedOnlyWithinTheDistances) {
  // F/16's hyperfocal distance (5,208 m) lies within 1..10 m, F/4's (20,830 m) beyond it.
  const std::string svg = DepthChart(kFullFrame50, {16, 4}, 1, 10, ",");
  const std::string dashed = "stroke-dasharray=\"6 4\"";
  EXPECT_EQ(Count(svg, dashed), 2) << "F/16's mark and the legend's sample";
  EXPECT_NE(svg.find("F/16 : hyperfocale 5,208 m"), std::string::npos);
  EXPECT_NE(svg.find("F/4 : hyperfocale 20,830 m"), std::string::npos);
}

TEST(DepthChart, TextsInFrenchWithTheSeparatorEscaped) {
  const std::string comma = DepthChart(kFullFrame50, {5.6_ext}, 0.5_ext, 20, ",");
  for (const char* text :
       {"Distance de mise au point (m)", "Limites de netteté (m)", "cercle de confusion 0,0300 mm",
        ">0,5<", ">20<", "F/5,6", "limite = distance de mise au point"}) {
    EXPECT_NE(comma.find(text), std::string::npos) << text;
  }
  const std::string ampersand = DepthChart(kFullFrame50, {5.6_ext}, 0.5_ext, 20, "&");
  EXPECT_NE(ampersand.find(">0&amp;5<"), std::string::npos);
  EXPECT_EQ(Count(ampersand, "&"), Count(ampersand, "&amp;"));
  const std::string less = DepthChart(kFullFrame50, {5.6_ext}, 0.5_ext, 20, "<");
  EXPECT_NE(less.find(">0&lt;5<"), std::string::npos);
}

// The distance axis's labels, left to right.
std::string DistanceLabels(const std::string& svg) {
  std::string labels;
  const std::regex label("y=\"498.0\" text-anchor=\"middle\">([^<]*)<");
  for (std::sregex_iterator p(svg.begin(), svg.end(), label), end; p != end; ++p) {
    labels += std::string((*p)[1]) + " ";
  }
  return labels;
}

TEST(DepthChart, DistanceLabelsAtRoundValues) {
  EXPECT_EQ(DistanceLabels(DepthChart(kFullFrame50, {8}, 0.5_ext, 50, ",")), "0,5 1 2 5 10 20 50 ");
  EXPECT_EQ(DistanceLabels(DepthChart(kFullFrame50, {8}, 0.001_ext, 1E12_ext, ",")),
            "0,01 1 100 1E4 1E6 1E8 1E10 1E12 ");
  EXPECT_EQ(DistanceLabels(DepthChart(kFullFrame50, {8}, 1E-4950_ext, 1E4931_ext, ",")),
            "1E-4000 1E-2000 1 1E2000 1E4000 ");
}

// In feet the same bands, under axes in feet: from 1 ft to 100 ft their round values fall on the
// plot's edges, and the legend says the hyperfocal distance in feet and inches.
TEST(DepthChart, InFeet) {
  const std::string feet =
      DepthChart(kFullFrame50, {8}, 0.3048_ext, 30.48_ext, ",", Units::FeetAndInches);
  const std::string metres = DepthChart(kFullFrame50, {8}, 0.3048_ext, 30.48_ext, ",");
  EXPECT_EQ(DistanceLabels(feet), "1 2 5 10 20 50 100 ");
  EXPECT_EQ(Count(feet, "<text x=\"90.0\" y=\"498.0\""), 1);
  EXPECT_EQ(Count(feet, "<text x=\"560.0\" y=\"498.0\""), 1);
  EXPECT_EQ(BandYs(feet), BandYs(metres));
  EXPECT_EQ(Count(feet, "Distance de mise au point (ft)"), 1);
  EXPECT_EQ(Count(feet, "Limites de netteté (ft)"), 1);
  EXPECT_EQ(Count(feet, "F/8 : hyperfocale 34 ft 2 in"), 1);
  EXPECT_EQ(Count(feet, " m<") + Count(feet, "(m)"), 0);
}

TEST(DepthChart, DistancesWithinTheFocalLengthLeaveThemOut) {
  // From 1 cm, the focus distances up to the focal length (5 cm) have no limits.
  const std::string svg = DepthChart(kFullFrame50, {8}, 0.01_ext, 1, ",");
  EXPECT_EQ(Count(svg, "<polygon "), 1);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

TEST(DepthChart, UncomputableCircleDrawsAxesWithoutBands) {
  const Camera huge = MakeCamera(FormatSides{1E3000_ext, 1}, 50, FromFormat{});
  ASSERT_FALSE(huge.c);
  const std::string svg = DepthChart(huge, {8}, 1, 10, ",");
  EXPECT_EQ(Count(svg, "<polygon "), 0);
  EXPECT_NE(svg.find("Distance de mise au point (m)"), std::string::npos);
  EXPECT_EQ(svg.find("cercle de confusion"), std::string::npos);
}

// Every text lies inside the picture, and the legend below the plot keeps the picture narrow:
// at a phone's width its 12-unit texts are not scaled down to a few pixels.
TEST(DepthChart, LegendBelowThePlotWithinANarrowPicture) {
  for (const std::vector<Extended>& apertures :
       {std::vector<Extended>{8}, std::vector<Extended>{1, 2, 4, 8, 16, 32}}) {
    const std::string svg = DepthChart(kFullFrame50, apertures, 0.5_ext, 50, ",");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(svg, size, std::regex("width=\"(\\d+)\" height=\"(\\d+)\"")));
    const double width = std::stod(size[1]), height = std::stod(size[2]);
    EXPECT_LE(width, 600.0);
    const std::regex text("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)<");
    for (std::sregex_iterator t(svg.begin(), svg.end(), text), end; t != end; ++t) {
      const double x = std::stod((*t)[1]), y = std::stod((*t)[2]);
      EXPECT_GE(x, 0.0);
      EXPECT_LE(x, width);
      EXPECT_LE(y, height - 10) << (*t)[3];
    }
    for (const char* legend : {"Zone nette, par ouverture :", "F/8 : hyperfocale 10,420 m",
                               "limite = distance de mise au point"}) {
      const std::size_t at = svg.find(std::string(">") + legend + "<");
      ASSERT_NE(at, std::string::npos) << legend;
      const std::size_t y = svg.rfind(" y=\"", at);
      EXPECT_GT(std::stod(svg.substr(y + 4)), 480.0 + 42) << legend << " below the axis title";
    }
  }
}

// A circle from a print or from pixels is named with its rule; the format's and an imposed one as
// they always were.
TEST(DepthChart, SubtitleGivesTheCircleWithItsRule) {
  const struct {
    CircleRule rule;
    std::string subtitle;
  } kRules[] = {
      {FromPixels{7360, 2}, "cercle de confusion 0,0098 mm : 2 pixels de 4,9 µm<"},
      {FromPrint{30, 50}, "cercle de confusion 0,0480 mm : tirage de 30 cm vu à 50 cm<"},
      {FromFormat{}, "cercle de confusion 0,0300 mm<"},
      {Imposed{0.02_ext}, "cercle de confusion 0,0200 mm<"},
  };
  for (const auto& r : kRules) {
    const std::string svg = DepthChart(MakeCamera(8, 50, r.rule), {8}, 1, 10, ",");
    EXPECT_NE(svg.find(r.subtitle), std::string::npos) << r.subtitle;
  }
}

// The refusal names the last distance and gives the first, for a front end to word.
TEST(DepthChart, RefusesAnEmptyRange) {
  for (const int to : {5, 2}) {
    try {
      DepthChart(kFullFrame50, {8}, 5, to, ",");
      ADD_FAILURE() << "accepted";
    } catch (const PlanningError& e) {
      EXPECT_EQ(e.input, PlanningInput::To);
      EXPECT_EQ(e.problem, PlanningProblem::NotBeyondFrom);
      EXPECT_EQ(e.values, std::vector<std::string>{"5,000 m"});
    }
  }
}

}  // namespace
