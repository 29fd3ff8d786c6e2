// The hyperfocal card against its own computation in doubles: F² / (N × 1000 × c), and the near
// limit H² / (2H − f) of a focus on H, read back from the written texts within their digits.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "tests/commands/written_rows.h"

namespace {

using Args = std::vector<std::string>;

using calvora::testing_rows::Cells;

// A distance in metres, read back.
calvora::testing_rows::Written Read(const std::string& text) {
  // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function returning
  // void; a wrong unit is reported with its text and the value is still handed back.
  std::string unit;
  const calvora::testing_rows::Written written = calvora::testing_rows::ReadDistance(text, &unit);
  EXPECT_EQ(unit, "m") << text;
  return written;
}

// One run per circle covers 4 focal lengths and 4 apertures, so the three circles check 48 rows.
TEST(HyperfocalCard, MatchesTheFormulasOverFocalsAndApertures) {
  const struct {
    const char* text;
    // Must be the same number as the text beside it: the command parses the text, with its decimal
    // comma, while the expected value is computed from this double.
    double mm;
  } kCircles[] = {{"0,03", 0.03}, {"0,005", 0.005}, {"0,1", 0.1}};
  const struct {
    const char* text;
    double value;
  } kFocals[] = {{"14", 14}, {"24", 24}, {"50", 50}, {"200", 200}},
    kApertures[] = {{"1,4", 1.4}, {"5,6", 5.6}, {"11", 11}, {"22", 22}};
  for (const auto& c : kCircles) {
    // Imposing the circle with --coc makes c known exactly, so the expected distances need nothing
    // from the format.
    Args args{"hyper", "--format", "8", "--coc", c.text};
    for (const auto& F : kFocals) args.insert(args.end(), {"--focal", F.text});
    for (const auto& N : kApertures) args.insert(args.end(), {"--aperture", N.text});
    const calvora::PlanningRun run = calvora::RunPlanning(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    // Stops the test here on a wrong count, since the loops below index 4 × 4 rows without a
    // bounds check.
    ASSERT_EQ(rows.size(), 16u);
    std::size_t k = 0;
    for (const auto& F : kFocals) {
      for (const auto& N : kApertures) {
        // The rows come with the focal length as the outer order and the aperture as the inner
        // one; k follows both loops, so they must nest this way.
        const std::vector<std::string>& row = rows[k++];
        // F² / (N × c) is in millimetres and the 1000 turns it into metres: 50 mm at F/11 with
        // 0.03 mm gives 2500 / 330 = 7.576 m.
        const double H = F.value * F.value / (N.value * 1000 * c.mm);
        // F is divided by 1000 because H is already in metres; the same example gives 57.392 /
        // (15.152 - 0.05) = 3.800 m.
        const double near = H * H / (2 * H - F.value / 1000);
        EXPECT_EQ(row[0], std::string(F.text) + " mm");
        EXPECT_EQ(row[1], N.text);
        const auto h = Read(row[2]), p = Read(row[3]);
        // The tolerance comes from the digits written in the cell; the factor 1.0001 leaves room
        // for rounding in doubles when the difference falls right at that limit.
        EXPECT_NEAR(h.value, H, h.tolerance * 1.0001) << row[2];
        EXPECT_NEAR(p.value, near, p.tolerance * 1.0001) << row[3];
      }
    }
  }
}

// In the first case H = 2500 / (8 × 1000 × 1000) = 0.0003125 m, far short of the 0.05 m focal
// length; 2H − f would be negative, so DistMin is written empty.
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
    // Only the part between the command's prefix and the line break; the loop below adds both.
    std::string err;
  } kRefused[] = {
      {{"hyper", "--format", "8", "--aperture", "8"}, "--focal: missing"},
      {{"hyper", "--format", "8", "--focal", "50"}, "--aperture: missing"},
      {{"hyper", "--format", "8", "--focal", "50", "--focal", "0", "--aperture", "8"},
       "--focal: \"0\" is not above 0"},
      {{"hyper", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2"},
       "--distance: unknown option"},
      {{"hyper", "--format", "8", "--focal", "50", "--aperture", "8", "--paper", "card"},
       "--paper: only with --pdf"},
      {{"hyper", "--format", "8", "--focal", "50", "--aperture", "8", "--pdf", "x.pdf", "--paper",
        "a5"},
       "--paper: \"a5\" is not a4 or card"},
  };
  for (const auto& bad : kRefused) {
    const calvora::PlanningRun run = calvora::RunPlanning(bad.args, calvora::Language::English);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 finds the text only at the very start, so this is a prefix test: the
    // refusal and the start of the usage line are fixed, the rest of the usage is left free.
    EXPECT_EQ(run.err.rfind("calvora-calc hyper: " + bad.err + "\nusage: calvora-calc hyper ", 0),
              0u)
        << run.err;
  }
}

}  // namespace
