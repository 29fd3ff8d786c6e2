// A planning formula's refusal as the refusal of the option its input came from, so that the
// console and the page word it at that option.
#pragma once

#include "calc/planning/planning_error.h"
#include "commands/input_error.h"

namespace calvora {

InputError InputErrorOf(const PlanningError& error);

}  // namespace calvora
