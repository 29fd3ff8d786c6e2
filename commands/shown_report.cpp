// The columns of a report in words, its warning field taken out as each row's sentence.
#include "commands/shown_report.h"

#include <cstddef>
#include <utility>

#include "commands/report_words.h"

namespace calvora {

// Splits a report into headed columns and one note per row, from a list of kept column numbers
// that holds headings and cells in the same order.
ShownReport ShowReport(Command command, const Report& report, Language language) {
  ShownReport shown;
  std::vector<std::size_t> kept;
  // One past the last column stands for no warning field: the bounds test on each row then gives
  // an empty note, so there are always as many notes as rows.
  std::size_t warning = report.fields.size();
  for (std::size_t k = 0; k < report.fields.size(); ++k) {
    if (report.fields[k] == kWarningField) {
      warning = k;
      continue;
    }
    shown.columns.push_back({report.fields[k], FieldHeading(command, report.fields[k], language)});
    kept.push_back(k);
  }
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    const std::vector<std::string>& row = report.rows[r];
    std::vector<std::string> cells;
    cells.reserve(kept.size());
    for (const std::size_t k : kept) cells.push_back(row[k]);
    shown.rows.push_back(std::move(cells));
    shown.notes.push_back(warning < row.size() ? WarningSentence(row[warning], language)
                                               : std::string_view());
  }
  return shown;
}

}  // namespace calvora
