// What each planning command declares: its name, its help, its own options, whether it writes
// rows (and so takes --csv and --json), and how it computes its output.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/planning_options.h"

namespace calvora {

struct PlanningCommand {
  std::string_view name;
  std::string_view synopsis;     // what follows "calvora-calc NAME" on the usage line
  std::string_view description;  // what it computes
  std::string_view options;      // the help lines of its own options
  std::string_view output;       // the help on its output, with an example
  std::span<const OptionSpec> own;
  bool rows;
  // The output; throws InputError naming the option on refused input.
  std::string (*run)(const ParsedOptions& options, const CommonInputs& common);
};

extern const PlanningCommand kTableCommand;
extern const PlanningCommand kPlanCommand;
extern const PlanningCommand kBracketCommand;
extern const PlanningCommand kChartCommand;

}  // namespace calvora
