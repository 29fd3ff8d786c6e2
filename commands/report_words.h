// The planning reports in a photographer's words, for the page and the desktop window: each
// field's French column heading, and the values of the warning field as sentences.
#pragma once

#include <string_view>

#include "commands/option_table.h"

namespace calvora {

// The field of `plan` that holds a warning, shown as a sentence rather than as a column.
inline constexpr std::string_view kWarningField = "Avertissement";

// The heading of `field` ("DistMin") in `command`'s rows ("Net de"); the chart's rows are the
// table's. Empty for the warning field and for a field the command does not write.
std::string_view FieldHeading(Command command, std::string_view field);

// The warning field's value ("diffraction") as a sentence; empty for no warning.
std::string_view WarningSentence(std::string_view value);

}  // namespace calvora
