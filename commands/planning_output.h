// Writing a planning report: TAB-separated NAME=VALUE lines as calvora-calc prints its results,
// CSV (';' between fields when the decimal separator is ',', else ','), or JSON.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/planning/report.h"
#include "commands/planning_options.h"

namespace calvora {

// With the inputs' separator, distances in their units, and with --numbers each field that has
// one as a plain number.
std::string WriteReport(const Report& report, const CommonInputs& in);

// The units in which a photographer reads the inputs' distances: feet and inches for feet.
Units ReadableUnits(const CommonInputs& in);

// In feet and inches, the digits of a column's lengths raised where two neighbours that their
// metres write apart would read alike, as a close stack's shots would to the tenth of an inch.
void KeepApart(Report& report, const CommonInputs& in);

// A cell as a photographer reads it: its distances in metres, or in feet and inches; its words in
// the inputs' language.
std::string ReadableText(const Report& report, std::size_t row, std::size_t field,
                         const CommonInputs& in);

// The report of a tool that does not show its circle: when a print or the pixels chose it, each
// row ends with CercleConf, the circle with its rule.
Report WithCircle(Report report, const CommonInputs& in);

// `text` as a JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace calvora
