// Distances in feet and fields as plain numbers, against the same commands in metres: each
// distance written in feet is the one written in metres over 0,3048 m, within the digits of
// both; every other field reads the same; the numbers in feet are the numbers in metres
// converted; and the default output does not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "tests/commands/written_rows.h"

namespace {

using Args = std::vector<std::string>;
using calvora::testing_rows::Cells;
using calvora::testing_rows::ReadWritten;

constexpr double kFoot = 0.3048;

// Each case's distances are given in feet; the run in metres gets them converted.
const Args kCases[] = {
    {"table", "--format", "8", "--focal", "50", "--aperture", "2,8", "--aperture", "16",
     "--distance", "0,5", "--distance", "6,5", "--distance", "40", "--distance", "300"},
    {"table", "--format", "4", "--focal", "7", "--aperture", "8", "--distance", "0,1", "--distance",
     "3"},
    {"plan", "--format", "8", "--focal", "50", "--near", "7", "--far", "16"},
    {"plan", "--format", "8", "--focal", "24", "--near", "4"},
    {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "6"},
    {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "1", "--far", "2"},
    {"blur", "--format", "8", "--focal", "85", "--aperture", "1,8", "--distance", "7",
     "--background", "6", "--background", "20", "--background", "inf", "--pixels", "6000"},
    {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "10",
     "--format-b", "7", "--background", "30"},
    {"hyper", "--format", "8", "--focal", "24", "--focal", "85", "--aperture", "5,6", "--aperture",
     "16"},
};

bool IsDistanceOption(const std::string& word) {
  for (const char* name : {"--distance", "--near", "--far", "--background", "--from", "--to"}) {
    if (word == name) return true;
  }
  return false;
}

// The case with its distances in metres.
Args InMetres(const Args& feet) {
  Args metres = feet;
  for (std::size_t k = 1; k < metres.size(); ++k) {
    if (!IsDistanceOption(metres[k - 1]) || metres[k] == "inf") continue;
    std::string text = metres[k];
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    char written[40];
    std::snprintf(written, sizeof written, "%.15g", std::stod(text) * kFoot);
    metres[k] = written;
    if (const std::size_t point = metres[k].find('.'); point != std::string::npos) {
      metres[k][point] = ',';
    }
  }
  return metres;
}

Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::string Output(const Args& args) {
  const calvora::PlanningRun run = calvora::RunPlanning(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// The distances of a cell ("2,008 m", or a sentence that holds some) and the text around them.
struct Distances {
  std::string rest;
  std::vector<calvora::testing_rows::Written> values;
};
Distances DistancesIn(const std::string& cell, const std::string& unit) {
  const std::regex distance("([0-9]+(,[0-9]+)?(E-?[0-9]+)?) " + unit + "\\b");
  Distances found{std::regex_replace(cell, distance, "#"), {}};
  for (std::sregex_iterator m(cell.begin(), cell.end(), distance), end; m != end; ++m) {
    found.values.push_back(ReadWritten((*m)[1]));
  }
  return found;
}

calvora::Command CommandNamed(const std::string& name) {
  for (const calvora::PlanningCommand* c : calvora::PlanningCommands()) {
    if (c->name == name) return c->id;
  }
  ADD_FAILURE() << name;
  return calvora::Command::Table;
}

// The lengths of a cell in feet and inches ("12 ft 6 in", "7,9 in", "150 ft"), in inches, each
// within half a unit of its last digit, and the text around them.
Distances FeetAndInchesIn(const std::string& cell) {
  const std::regex length("(?:([0-9]+) ft(?: ([0-9]+(?:,[0-9]+)?) in)?|([0-9]+(?:,[0-9]+)?) in)");
  Distances found{std::regex_replace(cell, length, "#"), {}};
  for (std::sregex_iterator m(cell.begin(), cell.end(), length), end; m != end; ++m) {
    const std::string feet = (*m)[1], inches = (*m)[1].matched ? (*m)[2] : (*m)[3];
    double value = feet.empty() ? 0 : 12 * std::stod(feet), tolerance = 6;
    if (!inches.empty()) {
      std::string number = inches;
      const std::size_t comma = number.find(',');
      if (comma != std::string::npos) number[comma] = '.';
      value += std::stod(number);
      const double decimals =
          comma == std::string::npos ? 0 : static_cast<double>(number.size() - comma - 1);
      tolerance = 0.5 * std::pow(10.0, -decimals);
    }
    found.values.push_back({value, tolerance});
  }
  return found;
}

using Rows = std::vector<std::vector<std::string>>;

// Each length of `inFeet`, read by `read` in units of `unit` metres, is the one of `inMetres` at
// the same place, within the digits of both; the texts around them are the same.
void ExpectConverted(const std::string& name, const Rows& inMetres, const Rows& inFeet,
                     Distances (*read)(const std::string&), double unit) {
  ASSERT_EQ(inFeet.size(), inMetres.size()) << name;
  std::size_t lengths = 0;
  for (std::size_t r = 0; r < inMetres.size(); ++r) {
    ASSERT_EQ(inFeet[r].size(), inMetres[r].size()) << name;
    for (std::size_t k = 0; k < inMetres[r].size(); ++k) {
      const Distances m = DistancesIn(inMetres[r][k], "m");
      const Distances f = read(inFeet[r][k]);
      EXPECT_EQ(f.rest, m.rest) << name << " row " << r + 1;
      ASSERT_EQ(f.values.size(), m.values.size()) << inFeet[r][k];
      for (std::size_t d = 0; d < m.values.size(); ++d, ++lengths) {
        EXPECT_NEAR(f.values[d].value * unit, m.values[d].value,
                    (m.values[d].tolerance + f.values[d].tolerance * unit) * 1.0001)
            << name << ": " << inFeet[r][k] << " for " << inMetres[r][k];
      }
    }
  }
  EXPECT_GT(lengths, 0u) << name;
}

Distances DecimalFeetIn(const std::string& cell) {
  return DistancesIn(cell, "ft");
}

// The console's rows in decimal feet.
TEST(PlanningUnits, FeetAreMetresConverted) {
  for (const Args& feet : kCases) {
    ExpectConverted(feet.front(), Cells(Output(InMetres(feet))),
                    Cells(Output(With(feet, {"--units", "ft"}))), DecimalFeetIn, kFoot);
  }
}

// What the page and the Planification window show, in feet and inches.
TEST(PlanningUnits, FeetAndInchesAreMetresConverted) {
  for (const Args& feet : kCases) {
    const Args words = With(Args(feet.begin() + 1, feet.end()), {"--units", "ft"});
    const calvora::PlanningResult shown =
        calvora::ComputePlanning(CommandNamed(feet.front()), words);
    ASSERT_FALSE(shown.refused) << shown.refusal.message;
    ExpectConverted(feet.front(), Cells(Output(InMetres(feet))), shown.output.report.rows,
                    FeetAndInchesIn, kFoot / 12);
  }
}

TEST(PlanningUnits, NumbersInFeetAreTheNumbersInMetresConverted) {
  for (const Args& feet : kCases) {
    const std::string name = feet.front();
    const auto inMetres = Cells(Output(With(InMetres(feet), {"--numbers"})));
    const auto inFeet = Cells(Output(With(feet, {"--numbers", "--units", "ft"})));
    ASSERT_EQ(inFeet.size(), inMetres.size()) << name;
    for (std::size_t r = 0; r < inMetres.size(); ++r) {
      for (std::size_t k = 0; k < inMetres[r].size(); ++k) {
        std::string m = inMetres[r][k], f = inFeet[r][k];
        for (std::string* number : {&m, &f}) {
          if (const std::size_t comma = number->find(','); comma != std::string::npos) {
            (*number)[comma] = '.';
          }
        }
        char* end = nullptr;
        const double value = std::strtod(m.c_str(), &end);
        if (m.empty() || *end != '\0' || m == "inf") {
          if (m.rfind("Avec les listes", 0) != 0) {
            EXPECT_EQ(f.empty(), m.empty()) << name;
          }
          continue;
        }
        const double other = std::stod(f);
        // A distance differs by the foot, any other number not at all.
        const double ratio = value / other;
        EXPECT_TRUE(std::abs(ratio - 1) < 1e-12 || std::abs(ratio - kFoot) < 1e-12)
            << name << ": " << f << " for " << m;
      }
    }
  }
}

TEST(PlanningNumbers, EachCellAPlainNumber) {
  const Args table{"table", "--format",   "8", "--focal",    "50", "--aperture",
                   "8",     "--distance", "2", "--distance", "15"};
  // The engine's figures to 18 digits: H = 2500 / 240, p = H s / (H + s - f).
  EXPECT_EQ(Output(With(table, {"--numbers", "--json"})),
            "[\n"
            "  {\"N\": 8, \"Distance\": 2, \"HyperFoc\": 10.4166666666666667, \"DistMin\": "
            "1.68463611859838275, \"DistMax\": 2.46062992125984252, \"Profondeur\": "
            "0.77599380266145977},\n"
            "  {\"N\": 8, \"Distance\": 15, \"HyperFoc\": 10.4166666666666667, \"DistMin\": "
            "6.15965834428383706, \"DistMax\": null, \"Profondeur\": null}\n"
            "]\n");
  EXPECT_EQ(Output(With(table, {"--numbers", "--csv"})),
            "N;Distance;HyperFoc;DistMin;DistMax;Profondeur\n"
            "8;2;10,4166666666666667;1,68463611859838275;2,46062992125984252;0,77599380266145977\n"
            "8;15;10,4166666666666667;6,15965834428383706;inf;inf\n");
  // Millimetres (b = 85² / (1,8 × 1,915 × 1000)), percentages and the circle stay in their
  // units; words stay words; a field that could not be computed is empty, or null in JSON.
  EXPECT_EQ(
      Output({"blur", "--format", "8", "--focal", "85", "--aperture", "1.8", "--distance", "2",
              "--background", "inf", "--numbers", "--separator", ".", "--coc", "0.03"}),
      "N=1.8\tDistance=2\tPlan=inf\tFlou=2.09602552944589498\tFlouFormat=5.82229313734970828\t"
      "FlouCercles=69.8675176481964994\tZone=Hors de la profondeur de champ : au-delà de sa "
      "limite éloignée (2.029 m).\tCercleConf=0.03\n");
  EXPECT_EQ(Output({"table", "--format", "8", "--focal", "1E3000", "--aperture", "8", "--distance",
                    "2", "--numbers", "--json"}),
            "[\n  {\"N\": 8, \"Distance\": 2, \"HyperFoc\": null, \"DistMin\": null, \"DistMax\": "
            "null, \"Profondeur\": null}\n]\n");
  EXPECT_EQ(Output({"plan", "--format", "8", "--focal", "50", "--near", "0,1", "--numbers"}),
            "Distance=0,2\tN=555,555555555555556\tOuverture=\tHyperFoc=\tDistMin=\tDistMax=\t"
            "Profondeur=\tNd=22,3546944858420268\tAvertissement=aucune-ouverture\n");
}

// The chart's figures are given at round distances of the unit chosen.
TEST(PlanningUnits, TheChartsFiguresAtRoundFeet) {
  const calvora::PlanningResult chart = calvora::ComputePlanning(
      calvora::Command::Chart, Args{"--format", "8", "--focal", "50", "--aperture", "8", "--from",
                                    "1", "--to", "100", "--units", "ft"});
  ASSERT_FALSE(chart.refused) << chart.refusal.message;
  const auto& fields = chart.output.report.fields;
  const std::size_t distance = static_cast<std::size_t>(
      std::find(fields.begin(), fields.end(), "Distance") - fields.begin());
  std::vector<std::string> distances;
  for (const auto& row : chart.output.report.rows) distances.push_back(row.at(distance));
  EXPECT_EQ(distances,
            (std::vector<std::string>{"1 ft 0,0 in", "2 ft 0 in", "5 ft 0 in", "10 ft 0 in",
                                      "20 ft 0 in", "50 ft 0 in", "100 ft"}));
}

// A close stack's shots, a fraction of an inch apart, still read apart in feet and inches.
TEST(PlanningUnits, CloseShotsReadApartInFeetAndInches) {
  for (const char* far : {"1,05", "1,5"}) {
    const calvora::PlanningResult stack = calvora::ComputePlanning(
        calvora::Command::Bracket, Args{"--format", "8", "--focal", "100", "--aperture", "2,8",
                                        "--near", "1", "--far", far, "--units", "ft"});
    ASSERT_FALSE(stack.refused) << stack.refusal.message;
    const auto& rows = stack.output.report.rows;
    ASSERT_GT(rows.size(), 3u) << far;
    for (std::size_t k = 1; k < rows.size(); ++k) {
      for (std::size_t field = 1; field < 4; ++field) {
        EXPECT_NE(rows[k][field], rows[k - 1][field]) << far << ": shot " << k + 1;
      }
    }
  }
}

// A formula's refusal names its distance as the rows around it would: in decimal feet on the
// console, in feet and inches at the field; in metres as it always did.
TEST(PlanningUnits, RefusalsNameTheirDistancesInTheUnitsChosen) {
  const struct {
    Args args;
    const char* console;  // in the console's sentence, with --units ft
    const char* field;    // in the field's sentence, with --units ft
    const char* metres;   // in the field's sentence, without
  } kRefusals[] = {
      {{"plan", "--format", "8", "--focal", "50", "--near", "0,04"},
       "focale, 0,1640 ft",
       "focale (2,0 in).",
       "focale (0,05000 m)."},
      {{"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "3", "--far",
        "2"},
       "au-delà de --near",
       "limite proche (3 ft 0 in).",
       "limite proche (3,000 m)."},
      {{"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "7",
        "--background", "7"},
       "mise au point, 7,000 ft",
       "mise au point (7 ft 0 in).",
       "mise au point (7,000 m)."},
      {{"chart", "--format", "8", "--focal", "50", "--aperture", "4", "--from", "5", "--to", "2"},
       "au-delà de --from",
       "distance de départ (5 ft 0 in).",
       "distance de départ (5,000 m)."},
      {{"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "0,04",
        "--format-b", "7"},
       "focale, 0,1640 ft",
       "focale (2,0 in).",
       "focale (0,05000 m)."},
  };
  for (const auto& c : kRefusals) {
    const Args options(c.args.begin() + 1, c.args.end());
    const calvora::PlanningRun run = calvora::RunPlanning(With(c.args, {"--units", "ft"}));
    EXPECT_EQ(run.status, 2) << c.field;
    EXPECT_NE(run.err.find(c.console), std::string::npos) << run.err;
    const calvora::PlanningResult feet =
        calvora::ComputePlanning(CommandNamed(c.args.front()), With(options, {"--units", "ft"}));
    EXPECT_TRUE(feet.refused) << c.field;
    EXPECT_NE(feet.refusal.message.find(c.field), std::string::npos) << feet.refusal.message;
    const calvora::PlanningResult metres =
        calvora::ComputePlanning(CommandNamed(c.args.front()), options);
    EXPECT_NE(metres.refusal.message.find(c.metres), std::string::npos) << metres.refusal.message;
  }
}

TEST(PlanningUnits, RefusedUnits) {
  const calvora::PlanningRun run =
      calvora::RunPlanning(Args{"table", "--format", "8", "--focal", "50", "--aperture", "8",
                                "--distance", "2", "--units", "yd"},
                           calvora::Language::English);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("calvora-calc table: --units: \"yd\" is not m or ft\n", 0), 0u)
      << run.err;
  EXPECT_EQ(run.refused.message, "Distance unit: \"yd\" is not a unit: m or ft.");
  EXPECT_EQ(calvora::RunPlanning(
                Args{"hyper", "--format", "8", "--focal", "50", "--aperture", "8", "--units", "yd"})
                .err.rfind("calvora-calc hyper: --units : « yd » n'est ni m ni ft\n", 0),
            0u);
}

}  // namespace
