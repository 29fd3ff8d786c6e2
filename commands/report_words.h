// The planning reports in a photographer's words, for the page and the desktop window: each
// field's column heading in French or English, and the values of the warning field as sentences.
#pragma once

#include <string_view>

#include "commands/option_table.h"
#include "text/language.h"

namespace calvora {

// The field of `plan` that holds a warning, shown as a sentence rather than as a column.
inline constexpr std::string_view kWarningField = "Avertissement";

// The heading of `field` ("DistMin") in `command`'s rows ("Net de", in English "Sharp from");
// the chart's rows are the table's. Empty for the warning field and for a field the command does
// not write.
std::string_view FieldHeading(Command command, std::string_view field,
                              Language language = Language::French);

// The warning field's value ("diffraction") as a sentence; empty for no warning.
std::string_view WarningSentence(std::string_view value, Language language = Language::French);

}  // namespace calvora
