// The planning results as data for the page and the desktop window: the same rows the console
// writes, every field headed in French but the warning, whose values read as sentences.
#include "commands/report_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/planning.h"

namespace {

using calvora::Command;
using Args = std::vector<std::string>;

// One planning command with its options as separate words. The command's own name is left out,
// because ComputePlanning takes it as the enum while RunPlanning wants it as the first word.
struct Example {
  Command command;
  Args options;
};

// Numbers are written with a decimal comma, as in "2,8". Bracket appears with and without --far,
// and Hyper gives --focal twice. Photo has no example, so the loops below do not cover it.
const Example kExamples[] = {
    {Command::Table, {"--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2"}},
    {Command::Plan, {"--format", "8", "--focal", "50", "--near", "2", "--far", "5"}},
    {Command::Bracket, {"--format", "8", "--focal", "100", "--aperture", "8", "--near", "2"}},
    {Command::Chart,
     {"--format", "8", "--focal", "50", "--aperture", "8", "--from", "1", "--to", "5"}},
    {Command::Blur,
     {"--format", "8", "--focal", "85", "--aperture", "2", "--distance", "2", "--background", "10",
      "--pixels", "6000"}},
    {Command::Equivalent,
     {"--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3", "--format-b", "7"}},
    {Command::Bracket,
     {"--format", "8", "--focal", "100", "--aperture", "8", "--near", "0,5", "--far", "0,6",
      "--print", "30", "50"}},
    {Command::Hyper,
     {"--format", "8", "--focal", "24", "--focal", "50", "--aperture", "8", "--pixels", "6000"}},
};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a command is added. The last return is reached only by a value outside the enumerators.
const char* NameOf(Command command) {
  switch (command) {
    case Command::Table:
      return "table";
    case Command::Plan:
      return "plan";
    case Command::Bracket:
      return "bracket";
    case Command::Chart:
      return "chart";
    case Command::Blur:
      return "blur";
    case Command::Equivalent:
      return "equivalent";
    case Command::Hyper:
      return "hyper";
    case Command::Photo:
      return "photo";
  }
  return "";
}

// The rows as data are the rows the console writes as NAME=VALUE lines.
TEST(PlanningData, RowsAreTheConsoleLines) {
  for (const Example& e : kExamples) {
    // The console writes the chart as a picture, not as NAME=VALUE lines, so it is compared in the
    // next test.
    if (e.command == Command::Chart) continue;
    const calvora::PlanningResult data = calvora::ComputePlanning(e.command, e.options);
    ASSERT_FALSE(data.refused) << data.refusal.message;
    Args args{NameOf(e.command)};
    args.insert(args.end(), e.options.begin(), e.options.end());
    std::string lines;
    for (const auto& row : data.output.report.rows) {
      for (std::size_t k = 0; k < row.size(); ++k) {
        // fields[k] names row[k], so the two lists must run in the same order. The tab goes before
        // each field but the first, as in "Distance=6,000 m\tN=14".
        lines += (k ? "\t" : "") + data.output.report.fields[k] + "=" + row[k];
      }
      lines += "\n";
    }
    EXPECT_EQ(lines, calvora::RunPlanning(args).out) << NameOf(e.command);
  }
}

// The chart gives its picture, as the console writes it, and its figures at D1, the round
// distances between and D2.
TEST(PlanningData, ChartGivesItsPictureAndFiguresAtRoundDistances) {
  const Args options{"--format",   "8",  "--focal", "50",  "--aperture", "4",
                     "--aperture", "16", "--from",  "0,5", "--to",       "30"};
  const calvora::PlanningResult data = calvora::ComputePlanning(Command::Chart, options);
  ASSERT_FALSE(data.refused);
  Args args{"chart"};
  args.insert(args.end(), options.begin(), options.end());
  EXPECT_EQ(data.output.picture, calvora::RunPlanning(args).out);
  std::vector<std::string> distances;
  for (const auto& row : data.output.report.rows) {
    // Column 0 is the aperture and column 1 the distance, so this keeps the rows of F/4 and leaves
    // out those of F/16.
    if (row[0] == "4") distances.push_back(row[1]);
  }
  // Between 0,5 and 30 the round distances are 1, 2, 5, 10 and 20; with both ends that makes
  // seven.
  EXPECT_EQ(distances, (std::vector<std::string>{"0,5000 m", "1,000 m", "2,000 m", "5,000 m",
                                                 "10,000 m", "20,000 m", "30,000 m"}));
  // Seven distances for each of the two apertures.
  EXPECT_EQ(data.output.report.rows.size(), 14u);
}

TEST(PlanningData, RefusalNamesTheOptionInFrench) {
  const calvora::PlanningResult data = calvora::ComputePlanning(
      Command::Plan, Args{"--format", "8", "--focal", "50", "--near", "abc"});
  EXPECT_TRUE(data.refused);
  // The option is named without its dashes, while the message heads it with its French label.
  EXPECT_EQ(data.refusal.option, "near");
  EXPECT_EQ(data.refusal.message,
            "Limite proche : « abc » n'est pas un nombre. Attendu : un nombre supérieur à 0.");
}

TEST(ReportWords, EveryFieldHeadedButTheWarning) {
  for (const Example& e : kExamples) {
    const calvora::PlanningResult data = calvora::ComputePlanning(e.command, e.options);
    for (const std::string& field : data.output.report.fields) {
      // Two truth values are compared, so an ordinary field without a heading fails and so does a
      // warning with one.
      EXPECT_EQ(calvora::FieldHeading(e.command, field).empty(), field == calvora::kWarningField)
          << NameOf(e.command) << " " << field;
    }
  }
  EXPECT_EQ(calvora::FieldHeading(Command::Plan, "Nd"), "Diffraction visible à partir de F/…");
  // HyperFoc is not among the fields the bracket examples report, and under that command it has no
  // heading.
  EXPECT_EQ(calvora::FieldHeading(Command::Bracket, "HyperFoc"), "");
}

TEST(ReportWords, EveryWarningIsASentence) {
  for (const char* value : {"diffraction", "aucune-ouverture"}) {
    const std::string_view sentence = calvora::WarningSentence(value);
    // The check must stop the test here, since back() on an empty view is undefined.
    ASSERT_FALSE(sentence.empty()) << value;
    EXPECT_EQ(sentence.back(), '.') << value;
  }
  EXPECT_EQ(calvora::WarningSentence(""), "");
}

}  // namespace
