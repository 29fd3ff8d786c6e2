// The options of the planning commands: parsing them, reading their numbers by the window's
// rule with the chosen separator, and the inputs every command shares (format, focal length,
// circle of confusion, separator, output mode).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"

namespace calvora {

struct OptionSpec {
  std::string_view name;  // "--aperture"
  int values;             // how many arguments follow it
  bool repeatable;
};

// The options that every planning command takes.
extern const std::span<const OptionSpec> kCommonOptions;
// --csv and --json, for the commands whose output is rows.
extern const std::span<const OptionSpec> kRowOptions;

// Each option's arguments in the order given (a repeated option's one after the other).
// Throws InputError on an unknown option, a missing argument or a repeat of a single option.
class ParsedOptions {
 public:
  ParsedOptions(std::span<const std::string> args,
                std::initializer_list<std::span<const OptionSpec>> known);
  bool Has(std::string_view name) const { return values_.count(std::string(name)) != 0; }
  const std::vector<std::string>& Values(std::string_view name) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

// The one argument of a single option; InputError when it is absent.
const std::string& Required(const ParsedOptions& options, std::string_view name);

// A number read as the window reads typed numbers; InputError naming the option when it is not
// a number or not greater than zero.
Extended PositiveNumber(std::string_view option, const std::string& text,
                        std::string_view separator);
// Every argument of a repeatable option, at least one.
std::vector<Extended> PositiveNumbers(const ParsedOptions& options, std::string_view name,
                                      std::string_view separator);

enum class OutputMode { Lines, Csv, Json };

struct CommonInputs {
  std::string separator;
  Camera camera;
  OutputMode mode = OutputMode::Lines;
};

// Separator, format (--format or --size), focal length, circle of confusion, output mode.
CommonInputs ReadCommonInputs(const ParsedOptions& options);

// Why `separator` cannot be the decimal separator, or "" when it can: it must be one character,
// and none that a number can hold besides it (a digit, a sign, "e", "E") or a blank, which
// would make "2,000" or "1E5" ambiguous.
std::string SeparatorProblem(std::string_view separator);

// The help lines of the common options, the format list included.
std::string CommonOptionsHelp();

}  // namespace calvora
