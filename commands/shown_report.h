// A planning report as the page and the desktop window show it: the columns with their
// headings in French or English, each row's cells, and each row's warning as a sentence rather than
// its own column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/planning/report.h"
#include "commands/option_table.h"
#include "text/language.h"

namespace calvora {

struct ShownColumn {
  std::string field;         // "DistMin"
  std::string_view heading;  // "Net de"
};

struct ShownReport {
  std::vector<ShownColumn> columns;
  std::vector<std::vector<std::string>> rows;  // each as long as `columns`
  std::vector<std::string_view> notes;         // one per row, empty for no warning
};

// The report's texts as they stand: ComputePlanning's are already in the units chosen and its
// words in the language asked; the headings and warnings in `language`.
ShownReport ShowReport(Command command, const Report& report, Language language = Language::French);

}  // namespace calvora
