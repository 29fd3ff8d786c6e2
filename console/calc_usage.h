// calvora-calc's own texts: the usage line, the --help page (every input name and what its value
// means, the output, an example) and the --version page.
#pragma once

#include <string>
#include <string_view>

namespace calvora {

inline constexpr std::string_view kCalcUsageLine =
    "usage: calvora-calc [--separator C]\n       calvora-calc --inputs";

// The list entries come from the tables the calculation uses, so the page never drifts from them.
std::string CalcHelpText();

std::string CalcVersionText();

}  // namespace calvora
