// The planning formulas against exact rational arithmetic: the circle of confusion by each rule,
// the blur disc, the equivalent focal length and f-number, and the shots of a stack between two
// limits, on the table of cases exact_cases.py computed (exact_cases.tsv). The engine computes in
// 80 bits, so each result may differ from the exact one only by its roundings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/extended/number_reading.h"
#include "calc/planning/background_blur.h"
#include "calc/planning/camera.h"
#include "calc/planning/equivalence.h"
#include "calc/planning/focus_bracket.h"

namespace {

using namespace calvora;  // the _ext literals

using Fields = std::vector<std::string>;

// The table's rows of one kind, each without its kind.
std::vector<Fields> Rows(const std::string& kind) {
  std::ifstream in(CALVORA_EXACT_CASES);
  std::vector<Fields> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    Fields fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.front() == kind) rows.emplace_back(fields.begin() + 1, fields.end());
  }
  return rows;
}

Extended Number(const std::string& text) {
  const std::optional<Extended> value = ReadNumber(text, ".");
  if (!value) ADD_FAILURE() << "not a number: " << text;
  return value.value_or(0);
}

// Within `tolerance` of the exact value, relatively.
void ExpectNear(Extended got, const std::string& exact, Extended tolerance) {
  const Extended want = Number(exact);
  const Extended error = got > want ? Sub(got, want) : Sub(want, got);
  EXPECT_TRUE(error <= Mul(tolerance, want))
      << FormatGeneral(got, 18, ".") << " instead of " << exact;
}

constexpr Extended kFormula = 1E-17_ext;  // a few roundings of 2^-64
constexpr Extended kChain = 1E-15_ext;    // a stack's roundings add up from shot to shot

FormatChoice Format(const std::string& index, const std::string& larg, const std::string& haut) {
  if (index != "-1") return std::stoi(index);
  return FormatSides{Number(larg), Number(haut)};
}

TEST(ExactCases, CircleByEachRule) {
  const std::vector<Fields> rows = Rows("circle");
  ASSERT_FALSE(rows.empty());
  for (const Fields& r : rows) {
    SCOPED_TRACE(r[0]);
    CircleRule rule = FromFormat{};
    if (r[4] == "print") rule = FromPrint{Number(r[5]), Number(r[6])};
    if (r[4] == "pixels") rule = FromPixels{Number(r[5]), Number(r[6])};
    const Camera camera = MakeCamera(Format(r[1], r[2], r[3]), 50, rule);
    ASSERT_TRUE(camera.c.has_value());
    ExpectNear(*camera.c, r[7], kFormula);
  }
}

TEST(ExactCases, BlurDisc) {
  const std::vector<Fields> rows = Rows("blur");
  ASSERT_FALSE(rows.empty());
  for (const Fields& r : rows) {
    SCOPED_TRACE(r[0]);
    const FarDistance d = r[4].empty() ? FarDistance() : Number(r[4]);
    ExpectNear(BlurDisc(Number(r[1]), Number(r[2]), Number(r[3]), d), r[5], kFormula);
  }
}

TEST(ExactCases, EquivalentFocalLengthAndAperture) {
  const std::vector<Fields> rows = Rows("equivalent");
  ASSERT_FALSE(rows.empty());
  for (const Fields& r : rows) {
    SCOPED_TRACE(r[0]);
    const Camera a = MakeCamera(std::stoi(r[1]), Number(r[3]), FromFormat{});
    const LensSetup b = EquivalentSetup(a, Number(r[4]), std::stoi(r[2]));
    ExpectNear(b.F, r[5], kFormula);
    ExpectNear(b.N, r[6], kFormula);
  }
}

TEST(ExactCases, StackBetweenTwoLimits) {
  const std::vector<Fields> rows = Rows("stack");
  ASSERT_FALSE(rows.empty());
  for (const Fields& r : rows) {
    SCOPED_TRACE(r[0]);
    const Camera camera = MakeCamera(8, Number(r[1]), Imposed{Number(r[3])});
    const std::vector<Shot> shots =
        FocusStack(camera, Number(r[2]), Number(r[4]), Number(r[5]), ".");
    const Fields focus(r.begin() + 6, r.end());
    ASSERT_EQ(shots.size(), focus.size());
    for (std::size_t k = 0; k < shots.size(); ++k) {
      ASSERT_TRUE(shots[k].s.has_value()) << "shot " << k + 1;
      ExpectNear(*shots[k].s, focus[k], kChain);
    }
  }
}

}  // namespace
