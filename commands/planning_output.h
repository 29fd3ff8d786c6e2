// Writing a planning report: TAB-separated NAME=VALUE lines as calvora-calc prints its results,
// CSV (';' between fields when the decimal separator is ',', else ','), or JSON.
#pragma once

#include <string>
#include <string_view>

#include "calc/planning/report.h"
#include "commands/planning_options.h"

namespace calvora {

std::string WriteReport(const Report& report, OutputMode mode, std::string_view separator);

}  // namespace calvora
