// What each planning command declares besides its options (commands/option_table.h): its name,
// its console help, its French title and description, and how it computes its output.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/planning_options.h"

namespace calvora {

struct PlanningCommand {
  Command id;
  std::string_view name;
  std::string_view description;  // what it computes
  std::string_view output;       // the help on its output, with an example
  std::string_view title;        // French
  std::string_view about;        // French: the question it answers
  // The output; throws InputError naming the option on refused input.
  std::string (*run)(const ParsedOptions& options, const CommonInputs& common);
};

// The commands in the order their forms come.
std::span<const PlanningCommand* const> PlanningCommands();

extern const PlanningCommand kTableCommand;
extern const PlanningCommand kPlanCommand;
extern const PlanningCommand kBracketCommand;
extern const PlanningCommand kChartCommand;
extern const PlanningCommand kBlurCommand;
extern const PlanningCommand kEquivalentCommand;

}  // namespace calvora
