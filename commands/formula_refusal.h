// A planning formula's refusal as the refusal of the option its input came from, so that the
// console and the page word it at that option.
#pragma once

#include <string_view>

#include "calc/planning/length_units.h"
#include "calc/planning/planning_error.h"
#include "commands/input_error.h"

namespace calvora {

// The distance it names written in `units`, as the rows around it are.
InputError InputErrorOf(const PlanningError& error, Units units, std::string_view separator);

}  // namespace calvora
