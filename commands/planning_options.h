// The options of the planning commands on a command line: parsing them by the option table,
// reading their numbers by the window's rule with the chosen separator, and the inputs every
// command shares (format, focal length, circle of confusion, separator, output mode).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/planning/camera.h"
#include "calc/planning/length_units.h"
#include "commands/input_error.h"
#include "commands/option_table.h"
#include "photo/photo_source.h"
#include "text/language.h"

namespace calvora {

// Each option's arguments in the order given (a repeated option's one after the other), and for
// a command that reads files the other words, and every word after "--", as its files.
// Throws InputError on an option `command` does not take, a missing argument or a repeat of a
// single option.
class ParsedOptions {
 public:
  ParsedOptions(std::span<const std::string> args, Command command);
  Command command() const { return command_; }
  bool Has(OptionId id) const { return values_.count(id) != 0; }
  const std::vector<std::string>& Values(OptionId id) const;
  const std::vector<std::string>& Files() const { return files_; }

 private:
  Command command_;
  std::map<OptionId, std::vector<std::string>> values_;
  std::vector<std::string> files_;
};

// The one argument of a single option; InputError when it is absent.
const std::string& Required(const ParsedOptions& options, OptionId id);

// A number read as the window reads typed numbers; InputError naming the option when it is not
// a number or not greater than zero.
Extended PositiveNumber(OptionId option, const std::string& text, std::string_view separator);
// Every argument of a repeatable option, at least one.
std::vector<Extended> PositiveNumbers(const ParsedOptions& options, OptionId id,
                                      std::string_view separator);

// A format by the entry of the list (`index`) or by its two sides (`sides`), one of them;
// `eitherOr` refuses both or neither.
FormatChoice ReadFormat(const ParsedOptions& options, OptionId index, OptionId sides,
                        MessageId eitherOr, std::string_view separator);

enum class OutputMode { Lines, Csv, Json };

struct CommonInputs {
  std::string separator;
  Camera camera;  // for the commands that take it
  OutputMode mode = OutputMode::Lines;
  Units units = Units::Metres;          // of the distances read and written
  bool numbers = false;                 // each field written as a plain number
  const PhotoSource* photos = nullptr;  // what the front end reads photos with, if it can
  // Of the texts meant for a person (cells as shown, printed pages); the rows a script reads
  // keep their French words.
  Language language = Language::French;
  bool onScreen = false;  // shown in a window or the page, where no console option can be given
};

// Separator, output mode, units, numbers and, for the commands that take the camera, format
// (--format or --size), focal length and the circle of confusion's rule (--coc, --print,
// --pixels with --pixel-k, or none).
CommonInputs ReadCommonInputs(const ParsedOptions& options);

// The distances of an option, given in the inputs' units, in metres: as PositiveNumber(s); or
// infinity (empty) for "inf" or "none", and for a single option not given.
Extended PositiveLength(const ParsedOptions& options, OptionId id, const CommonInputs& in);
std::vector<Extended> PositiveLengths(const ParsedOptions& options, OptionId id,
                                      const CommonInputs& in);
std::optional<Extended> LengthOrInfinity(const ParsedOptions& options, OptionId id,
                                         const CommonInputs& in);
std::vector<std::optional<Extended>> LengthsOrInfinity(const ParsedOptions& options, OptionId id,
                                                       const CommonInputs& in);

// Why `separator` cannot be the decimal separator, or nothing when it can: it must be one
// character, and none that a number can hold besides it (a digit, a sign, "e", "E") or a blank,
// which would make "2,000" or "1E5" ambiguous.
std::optional<MessageId> SeparatorProblem(std::string_view separator);

}  // namespace calvora
