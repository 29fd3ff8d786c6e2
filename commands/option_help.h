// The console's words for the planning options, written from the option table: a command's usage
// synopsis and the help lines of its options.
#pragma once

#include <cstddef>
#include <string>

#include "commands/option_table.h"
#include "text/language.h"

namespace calvora {

// What follows "calvora-calc NAME " on `command`'s usage line; its second line starts with
// `indent` blanks.
std::string Synopsis(Command command, std::size_t indent);

// The help lines of `command`'s options in the table's order, the format list included, in
// `language`.
std::string OptionsHelp(Command command, Language language = Language::French);

}  // namespace calvora
