// The printed table and card.
#include "commands/printed_report.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/extended/number_display.h"
#include "calc/planning/length_units.h"
#include "commands/planning_command.h"
#include "commands/planning_output.h"
#include "commands/report_words.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Turns a planning report into a PrintedPage, ready for layout: a title, lines naming the format
// and the circle, and a single table. Most cell text comes from ReadableText, addressed by the
// report's own row and column numbers, so each builder first works out which columns it wants. One
// builder keeps the report's rows as they are; the other regroups them by two of their fields into
// a grid.
std::string_view Words(std::string_view french, const CommonInputs& in) {
  return Translated(in.language, "planning", french);
}

std::string CircleLine(const CommonInputs& in) {
  const std::string circle = CircleAndRule(in.camera, in.separator, in.language);
  return circle.empty()
             ? std::string()
             : WithValues(Words(CALVORA_TEXT("planning", "Cercle de confusion %1"), in), {circle});
}

// Precondition: the report has this field. A missing one gives fields.size(), one past the last
// column, and the card builder indexes rows with the result without checking it.
std::size_t Column(const Report& report, std::string_view field) {
  return static_cast<std::size_t>(std::find(report.fields.begin(), report.fields.end(), field) -
                                  report.fields.begin());
}

}  // namespace

PrintedPage PrintedDepthTable(const Report& report, const CommonInputs& in) {
  PrintedPage page{
      std::string(Words(kTableCommand.title, in)),
      {WithValues(Words(CALVORA_TEXT("planning", "%1, focale %2 mm"), in),
                  {Translated(in.language, "window", FormatText(in.camera.format, in.separator)),
                   FormatGeneral(in.camera.F, 4, in.separator)}),
       CircleLine(in)},
      {}};
  PrintedTable table;
  std::vector<std::size_t> shown;
  for (std::size_t k = 0; k < report.fields.size(); ++k) {
    const std::string_view heading = FieldHeading(Command::Table, report.fields[k], in.language);
    // The circle already stands above the table. It needs its own test because it has a heading
    // for every command; other fields drop out by having none.
    if (report.fields[k] == "CercleConf" || heading.empty()) continue;
    table.headings.emplace_back(heading);
    shown.push_back(k);
  }
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    std::vector<std::string>& cells = table.rows.emplace_back();
    // With the fields N, CercleConf and DistMin, `shown` is {0, 2}: two cells per row, in the
    // order of the two headings.
    for (const std::size_t k : shown) cells.push_back(ReadableText(report, r, k, in));
  }
  page.tables.push_back(std::move(table));
  return page;
}

PrintedPage PrintedHyperfocalCard(const Report& report, const CommonInputs& in) {
  PrintedPage page{
      std::string(Words(kHyperCommand.title, in)),
      {std::string(Translated(in.language, "window", FormatText(in.camera.format, in.separator))),
       CircleLine(in),
       std::string(Words(CALVORA_TEXT("planning",
                                      "Dans chaque case : l'hyperfocale, puis d'où la netteté "
                                      "commence quand on y met au point."),
                         in))},
      {}};
  const std::size_t focal = Column(report, "Focale"), aperture = Column(report, "N"),
                    hyperfocal = Column(report, "HyperFoc"), near = Column(report, "DistMin");
  // The apertures in their first order, the focal lengths likewise.
  std::vector<std::string> apertures, focals;
  for (const auto& row : report.rows) {
    if (std::find(apertures.begin(), apertures.end(), row[aperture]) == apertures.end()) {
      apertures.push_back(row[aperture]);
    }
    if (std::find(focals.begin(), focals.end(), row[focal]) == focals.end()) {
      focals.push_back(row[focal]);
    }
  }
  PrintedTable table{{std::string(FieldHeading(Command::Hyper, "Focale", in.language))}, {}};
  for (const std::string& N : apertures) table.headings.push_back("F/" + N);
  for (const std::string& F : focals) {
    // A focal length and aperture that share no row in the report leave an empty cell, so each row
    // is still as long as the headings.
    std::vector<std::string> cells(apertures.size() + 1);
    cells[0] = F;
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
      if (report.rows[r][focal] != F) continue;
      const auto column = std::find(apertures.begin(), apertures.end(), report.rows[r][aperture]);
      // The find always succeeds, since `apertures` was gathered from these same rows. With
      // apertures 8, 11 and 16, a row at 11 has offset 1 and fills cells[2], cell 0 being the
      // focal length. If a pair occurs twice, the later row wins.
      cells[static_cast<std::size_t>(column - apertures.begin()) + 1] =
          ReadableText(report, r, hyperfocal, in) + "\n" + ReadableText(report, r, near, in);
    }
    table.rows.push_back(std::move(cells));
  }
  page.tables.push_back(std::move(table));
  return page;
}

}  // namespace calvora
