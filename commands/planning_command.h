// What each planning command declares besides its options (commands/option_table.h): its name,
// its console help, its French title and description, and how it computes its output.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/planning/report.h"
#include "commands/planning_options.h"
#include "commands/printed_page.h"

namespace calvora {

// What a command computes, before any writing: its rows (table, plan, bracket), or for the chart
// its picture and, as rows of the table command, the figures it draws at round focus distances.
struct PlanningOutput {
  Report report;
  std::string picture;
  int status = 0;  // 1 when some photo could not be read (its row says why)
};

struct PlanningCommand {
  Command id;
  std::string_view name;
  std::string_view description;  // what it computes, in French (the catalogue's "console")
  std::string_view output;       // the help on its output, with an example, in French
  std::string_view title;        // French
  std::string_view about;        // French: the question it answers
  // Throws InputError naming the option on refused input, PlanningError when a formula refuses
  // it.
  PlanningOutput (*run)(const ParsedOptions& options, const CommonInputs& common);
  // Its rows as a printed page, for the commands that take --pdf.
  PrintedPage (*printed)(const Report& report, const CommonInputs& common) = nullptr;
};

// The commands in the order their forms come.
std::span<const PlanningCommand* const> PlanningCommands();

extern const PlanningCommand kTableCommand;
extern const PlanningCommand kPlanCommand;
extern const PlanningCommand kBracketCommand;
extern const PlanningCommand kChartCommand;
extern const PlanningCommand kBlurCommand;
extern const PlanningCommand kEquivalentCommand;
extern const PlanningCommand kHyperCommand;
extern const PlanningCommand kPhotoCommand;

}  // namespace calvora
