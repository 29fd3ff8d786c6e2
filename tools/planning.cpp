// Choosing the planning command, its help, and turning refused input into status 2.
#include "planning.h"

#include <algorithm>

#include "calc/planning/input_error.h"
#include "planning_command.h"

namespace calvora {

namespace {

// The one list of commands: IsPlanningCommand and RunPlanning both go through Find, so a command
// left out here is unknown to both.
constexpr const PlanningCommand* kCommands[] = {&kTableCommand, &kPlanCommand, &kBracketCommand,
                                                &kChartCommand};

const PlanningCommand* Find(std::string_view name) {
  for (const PlanningCommand* c : kCommands) {
    if (c->name == name) return c;
  }
  return nullptr;
}

constexpr std::string_view kDistancesHelp =
    "Distances are in metres: from 1 m on as the window writes them (2,857 m), below 1 m\n"
    "with four significant digits (0,5000 m, 0,06012 m), and in a bracket stack with as many\n"
    "more as it takes for neighbouring shots to differ.\n\n";

std::string Usage(const PlanningCommand& c) {
  return "usage: calvora-calc " + std::string(c.name) + " " + std::string(c.synopsis) + "\n";
}

std::string Help(const PlanningCommand& c) {
  std::string help = Usage(c) + "\n" + std::string(c.description) + "\nOptions:\n" +
                     std::string(c.options) + CommonOptionsHelp();
  // Must agree with the choice of option lists in RunPlanning, which accepts --csv and --json
  // under the same condition.
  if (c.rows) {
    help +=
        "  --csv             CSV: a header, then one line per row; fields separated by ;\n"
        "                    when the decimal separator is , and by , otherwise\n"
        "  --json            JSON: an array with one object per row\n";
  }
  help += "  --help            this help\n\n" + std::string(kDistancesHelp) + std::string(c.output);
  return help;
}

}  // namespace

bool IsPlanningCommand(std::string_view name) {
  return Find(name) != nullptr;
}

PlanningRun RunPlanning(std::span<const std::string> args) {
  // The first argument is the command's name; the empty case is tested first because front() needs
  // an element.
  const PlanningCommand* command = args.empty() ? nullptr : Find(args.front());
  if (!command) return {2, "", "calvora-calc: no planning command\n"};
  const std::span<const std::string> options = args.subspan(1);
  // Looked for before any parsing, so "bracket --near --help" prints the help with status 0
  // although --near has no value and --aperture is missing.
  if (std::find(options.begin(), options.end(), "--help") != options.end()) {
    return {0, Help(*command), ""};
  }
  try {
    // For a command without rows, --csv and --json are in no list, so the parser refuses them as
    // unknown options.
    const ParsedOptions parsed =
        command->rows ? ParsedOptions(options, {kCommonOptions, kRowOptions, command->own})
                      : ParsedOptions(options, {kCommonOptions, command->own});
    // Parsing, reading the common inputs and the command itself all run inside the try, so an
    // InputError from any of them gives status 2 with the usage line. Other exceptions pass on to
    // the caller.
    return {0, command->run(parsed, ReadCommonInputs(parsed)), ""};
  } catch (const InputError& e) {
    return {
        2, "",
        "calvora-calc " + std::string(command->name) + ": " + e.what() + "\n" + Usage(*command)};
  }
}

}  // namespace calvora
