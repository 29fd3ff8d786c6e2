// Parsing the planning commands' options and reading the inputs they share.
#include "planning_options.h"

#include <charconv>

#include "calc/controls.h"
#include "calc/extended/number_reading.h"
#include "calc/planning/input_error.h"
#include "calc/tables.h"
#include "text/utf8.h"

namespace calvora {

namespace {

// The number is how many arguments the option takes after it; the flag tells whether it may be
// given again.
constexpr OptionSpec kCommon[] = {
    {"--format", 1, false}, {"--size", 2, false},      {"--focal", 1, false},
    {"--coc", 1, false},    {"--separator", 1, false}, {"--help", 0, false},
};
constexpr OptionSpec kRows[] = {{"--csv", 0, false}, {"--json", 0, false}};

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

int FormatIndex(const std::string& text) {
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole text must be the number: "8x" stops before the x and is refused. An empty text
  // already fails in from_chars, so front() is not reached. The test for '-' also catches "-0",
  // which would parse as entry 0.
  if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-' ||
      index >= FixedFormatCount()) {
    throw InputError("--format", Quoted(text) + " is not an entry from 0 to " +
                                     std::to_string(FixedFormatCount() - 1));
  }
  return index;
}

}  // namespace

const std::span<const OptionSpec> kCommonOptions = kCommon;
const std::span<const OptionSpec> kRowOptions = kRows;

// At the top of each turn k stands on an option's name; the values are consumed inside the turn,
// so they are not taken for options themselves.
ParsedOptions::ParsedOptions(std::span<const std::string> args,
                             std::initializer_list<std::span<const OptionSpec>> known) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const OptionSpec* option = nullptr;
    for (const auto& list : known) {
      for (const OptionSpec& s : list) {
        if (s.name == args[k]) option = &s;
      }
    }
    if (!option) throw InputError(args[k], "unknown option");
    const std::string name(option->name);
    if (!option->repeatable && Has(name)) throw InputError(name, "given more than once");
    const auto count = static_cast<std::size_t>(option->values);
    // args.size() - 1 - k arguments are left after the name, and k < args.size() keeps this from
    // wrapping. With "--size 36" at the end, one is left for two and the option is refused.
    if (args.size() - 1 - k < count) {
      throw InputError(name, "needs " + std::to_string(count) + (count > 1 ? " values" : " value"));
    }
    // Creates the entry even when no value follows, so an option such as --csv is recorded too.
    std::vector<std::string>& values = values_[name];
    for (int v = 0; v < option->values; ++v) values.push_back(args[++k]);
  }
}

const std::vector<std::string>& ParsedOptions::Values(std::string_view name) const {
  // Static, so that the reference returned for an absent option stays valid. An option that takes
  // no value gives an empty list as well: whether it was given must be asked with Has.
  static const std::vector<std::string> kNone;
  const auto found = values_.find(name);
  return found == values_.end() ? kNone : found->second;
}

// The reference points into `options` and must not outlive it.
const std::string& Required(const ParsedOptions& options, std::string_view name) {
  const std::vector<std::string>& values = options.Values(name);
  if (values.empty()) throw InputError(name, "missing");
  return values.front();
}

Extended PositiveNumber(std::string_view option, const std::string& text,
                        std::string_view separator) {
  const std::optional<Extended> value = ReadNumber(text, separator);
  if (!value) throw InputError(option, Quoted(text) + " is not a number");
  // Written as a negation so that a value for which the comparison is false in any way is refused,
  // not only zero and negative ones.
  if (!(*value > 0)) throw InputError(option, Quoted(text) + " is not above 0");
  return *value;
}

// Keeps the order in which the values were given; the first refused one ends the reading.
std::vector<Extended> PositiveNumbers(const ParsedOptions& options, std::string_view name,
                                      std::string_view separator) {
  std::vector<Extended> numbers;
  for (const std::string& text : options.Values(name)) {
    numbers.push_back(PositiveNumber(name, text, separator));
  }
  if (numbers.empty()) throw InputError(name, "missing");
  return numbers;
}

CommonInputs ReadCommonInputs(const ParsedOptions& options) {
  CommonInputs in;
  // The separator comes first because every number below is read with it.
  in.separator = options.Has("--separator") ? Required(options, "--separator") : ",";
  if (const std::string problem = SeparatorProblem(in.separator); !problem.empty()) {
    throw InputError("--separator", problem);
  }
  // Has gives equal answers when both are given and when neither is, so one test refuses both
  // cases.
  if (options.Has("--format") == options.Has("--size")) {
    throw InputError("--format", "give either --format or --size");
  }
  FormatChoice format;
  if (options.Has("--format")) {
    format = FormatIndex(Required(options, "--format"));
  } else {
    // Both sides exist: the parser refuses --size with fewer than two values, or given twice.
    const std::vector<std::string>& sides = options.Values("--size");
    format = FormatSides{PositiveNumber("--size", sides[0], in.separator),
                         PositiveNumber("--size", sides[1], in.separator)};
  }
  const Extended F = PositiveNumber("--focal", Required(options, "--focal"), in.separator);
  // Left empty without --coc, which leaves the circle to be computed from the format.
  std::optional<Extended> coc;
  if (options.Has("--coc")) {
    coc = PositiveNumber("--coc", Required(options, "--coc"), in.separator);
  }
  in.camera = MakeCamera(format, F, coc);
  if (options.Has("--csv") && options.Has("--json")) {
    throw InputError("--json", "cannot be given with --csv");
  }
  in.mode = options.Has("--csv")    ? OutputMode::Csv
            : options.Has("--json") ? OutputMode::Json
                                    : OutputMode::Lines;
  return in;
}

std::string SeparatorProblem(std::string_view separator) {
  if (!IsOneCharacter(separator)) return Quoted(separator) + " is not one character";
  // The separator is one character by now, and the bytes of a longer UTF-8 character are all above
  // ASCII, so only a single ASCII character can match here.
  if (separator.find_first_of("0123456789+-eE \t") != std::string_view::npos) {
    return Quoted(separator) +
           " would make numbers ambiguous: not a digit, a sign, e, E or a blank";
  }
  return {};
}

std::string CommonOptionsHelp() {
  std::string help = "  --format I        the format, an entry of the window's list:\n";
  const std::vector<std::string> formats = ListEntries(List::Format);
  // Stops at the same count as FormatIndex, so the help lists just the entries --format accepts.
  for (int k = 0; k < FixedFormatCount(); ++k) {
    // Three spaces after one digit and two after two digits keep the format names in one column.
    help += "                      " + std::to_string(k) + (k < 10 ? "   " : "  ") +
            formats[static_cast<std::size_t>(k)] + "\n";
  }
  help +=
      "  --size L H        or another format by its two sides, mm\n"
      "  --focal F         the focal length, mm\n"
      "  --coc C           imposes the circle of confusion, mm; without it, it is computed\n"
      "                    from the format's diagonal: 0,03 mm for 24 x 36\n"
      "  --separator C     the decimal separator of every number read and written (default ,);\n"
      "                    not a digit, a sign, e, E or a blank\n";
  return help;
}

}  // namespace calvora
