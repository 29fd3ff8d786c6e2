// calvora-calc's own texts: the usage lines, the --help page (every input name and what its
// value means, the output, an example), the --version page and the refusals of its options, in
// the catalogue's French or English.
#pragma once

#include <string>
#include <string_view>

#include "text/language.h"

namespace calvora {

// The two usage lines, then what tells more.
std::string CalcUsageText(Language language);

// The list entries come from the tables the calculation uses, so the page never drifts from them.
std::string CalcHelpText(Language language);

std::string CalcVersionText(Language language);

// "calvora-calc: unknown option "--sep"" and the usage, for an option that is not one.
std::string UnknownOptionText(Language language, std::string_view option);
// The same for --separator without its character.
std::string SeparatorMissingText(Language language);

}  // namespace calvora
