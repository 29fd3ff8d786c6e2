// The hyperfocal card against its own computation in doubles: F² / (N × 1000 × c), and the near
// limit H² / (2H − f) of a focus on H, read back from the written texts within their digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "commands/planning.h"

namespace {

using Args = std::vector<std::string>;

// The value of a written distance ("10,420 m", "0,6061 m") in metres, and half a unit of its
// last significant digit: how far the written text may be from the value.
struct Written {
  double metres, tolerance;
};
Written Read(std::string text) {
  EXPECT_EQ(text.substr(text.size() - 2), " m") << text;
  text.resize(text.size() - 2);
  const std::size_t comma = text.find(',');
  const std::size_t decimals = comma == std::string::npos ? 0 : text.size() - comma - 1;
  if (comma != std::string::npos) text[comma] = '.';
  // Four significant digits, the zeros after them written to fill the decimals: "13,710 m".
  const double value = std::stod(text);
  const double lastDigit = std::pow(10.0, std::floor(std::log10(value)) - 3);
  return {value, 0.5 * std::max(lastDigit, std::pow(10.0, -static_cast<double>(decimals)))};
}

// Each row's fields by name.
std::vector<std::vector<std::string>> Cells(const std::string& lines) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) {
      cells.push_back(field.substr(field.find('=') + 1));
    }
    rows.push_back(cells);
  }
  return rows;
}

TEST(HyperfocalCard, MatchesTheFormulasOverFocalsAndApertures) {
  const struct {
    const char* text;
    double mm;
  } kCircles[] = {{"0,03", 0.03}, {"0,005", 0.005}, {"0,1", 0.1}};
  const struct {
    const char* text;
    double value;
  } kFocals[] = {{"14", 14}, {"24", 24}, {"50", 50}, {"200", 200}},
    kApertures[] = {{"1,4", 1.4}, {"5,6", 5.6}, {"11", 11}, {"22", 22}};
  for (const auto& c : kCircles) {
    Args args{"hyper", "--format", "8", "--coc", c.text};
    for (const auto& F : kFocals) args.insert(args.end(), {"--focal", F.text});
    for (const auto& N : kApertures) args.insert(args.end(), {"--aperture", N.text});
    const calvora::PlanningRun run = calvora::RunPlanning(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    ASSERT_EQ(rows.size(), 16u);
    std::size_t k = 0;
    for (const auto& F : kFocals) {
      for (const auto& N : kApertures) {
        const std::vector<std::string>& row = rows[k++];
        const double H = F.value * F.value / (N.value * 1000 * c.mm);
        const double near = H * H / (2 * H - F.value / 1000);
        EXPECT_EQ(row[0], std::string(F.text) + " mm");
        EXPECT_EQ(row[1], N.text);
        const Written h = Read(row[2]), p = Read(row[3]);
        EXPECT_NEAR(h.metres, H, h.tolerance * 1.0001) << row[2];
        EXPECT_NEAR(p.metres, near, p.tolerance * 1.0001) << row[3];
      }
    }
  }
}

TEST(HyperfocalCard, EdgesAndRefusals) {
  // A hyperfocal distance not beyond the focal length has no near limit.
  EXPECT_EQ(calvora::RunPlanning(
                Args{"hyper", "--format", "8", "--focal", "50", "--coc", "1000", "--aperture", "8"})
                .out,
            "Focale=50 mm\tN=8\tHyperFoc=0,0003125 m\tDistMin=\n");
  // The circle's rule closes each row when a print or the pixels chose it.
  EXPECT_EQ(calvora::RunPlanning(Args{"hyper", "--format", "8", "--focal", "50", "--aperture", "16",
                                      "--pixels", "7360", "--csv"})
                .out,
            "Focale;N;HyperFoc;DistMin;CercleConf\n"
            "50 mm;16;15,970 m;7,999 m;0,0098 mm : 2 pixels de 4,9 µm\n");
  const struct {
    Args args;
    std::string err;
  } kRefused[] = {
      {{"hyper", "--format", "8", "--aperture", "8"}, "--focal: missing"},
      {{"hyper", "--format", "8", "--focal", "50"}, "--aperture: missing"},
      {{"hyper", "--format", "8", "--focal", "50", "--focal", "0", "--aperture", "8"},
       "--focal: \"0\" is not above 0"},
      {{"hyper", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2"},
       "--distance: unknown option"},
  };
  for (const auto& bad : kRefused) {
    const calvora::PlanningRun run = calvora::RunPlanning(bad.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("calvora-calc hyper: " + bad.err + "\nusage: calvora-calc hyper ", 0),
              0u)
        << run.err;
  }
}

}  // namespace
