// Parsing the planning commands' options and reading the inputs they share.
#include "commands/planning_options.h"

#include <charconv>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_reading.h"
#include "commands/input_error.h"
#include "text/utf8.h"

namespace calvora {

namespace {

int FormatIndex(OptionId option, const std::string& text) {
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The error test must come first: an empty text fails to parse, so front() is not reached on an
  // empty string. The end test refuses trailing characters, as in "8x", and the sign test refuses
  // "-0", which would otherwise parse as entry 0.
  if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-' ||
      index >= FixedFormatCount()) {
    throw InputError(option, MessageId::NotAFormat, {text, std::to_string(FixedFormatCount() - 1)});
  }
  return index;
}

// "inf" and "none" both mean infinity, as leaving the option out does where it may be.
bool IsInfinity(const std::string& text) {
  return text == "inf" || text == "none";
}

// --coc, --print or --pixels (with --pixel-k), or the format's rule without any; a second rule
// is refused at the later option of the table.
CircleRule ReadCircleRule(const ParsedOptions& options, std::string_view separator) {
  // Refused rather than ignored, since --pixel-k has no effect without --pixels.
  if (options.Has(OptionId::PixelK) && !options.Has(OptionId::Pixels)) {
    throw InputError(OptionId::PixelK, MessageId::PixelKWithoutPixels);
  }
  bool chosen = false;
  // The loop follows this fixed order, not the order typed: --pixels followed by --coc is still
  // refused at --pixels.
  for (const OptionId rule : {OptionId::Coc, OptionId::Print, OptionId::Pixels}) {
    if (!options.Has(rule)) continue;
    if (chosen) throw InputError(rule, MessageId::OneCircleRule);
    chosen = true;
  }
  if (options.Has(OptionId::Coc)) {
    return Imposed{PositiveNumber(OptionId::Coc, Required(options, OptionId::Coc), separator)};
  }
  if (options.Has(OptionId::Print)) {
    // Indexing both values relies on the option table giving --print two arguments; the parser
    // then stores both or throws.
    const std::vector<std::string>& print = options.Values(OptionId::Print);
    return FromPrint{PositiveNumber(OptionId::Print, print[0], separator),
                     PositiveNumber(OptionId::Print, print[1], separator)};
  }
  if (options.Has(OptionId::Pixels)) {
    return FromPixels{
        PositiveNumber(OptionId::Pixels, Required(options, OptionId::Pixels), separator),
        options.Has(OptionId::PixelK)
            ? PositiveNumber(OptionId::PixelK, Required(options, OptionId::PixelK), separator)
            : kDefaultPixelsPerCircle};
  }
  return FromFormat{};
}

}  // namespace

// Walks the words once, each option taking its arguments with it. The arguments stay as text,
// because the separator needed to read them as numbers may come later on the line.
ParsedOptions::ParsedOptions(std::span<const std::string> args, Command command)
    : command_(command) {
  const std::vector<const OptionUse*> uses = UsesOf(command);
  const bool takesFiles = Takes(kFileCommands, command);
  for (std::size_t k = 0; k < args.size(); ++k) {
    // After "--" even a word that looks like an option is a file, and the "--" itself is dropped.
    // For a command without files it is an unknown option.
    if (takesFiles && args[k] == "--") {
      files_.insert(files_.end(), args.begin() + static_cast<std::ptrdiff_t>(k) + 1, args.end());
      break;
    }
    const OptionUse* use = nullptr;
    for (const OptionUse* u : uses) {
      if (OptionOf(u->id).name == args[k]) use = u;
    }
    // Only a leading "--" marks a mistyped option here, so a word such as "-5" is taken as a file.
    if (!use && takesFiles && args[k].rfind("--", 0) != 0) {
      files_.push_back(args[k]);
      continue;
    }
    if (!use) throw InputError(std::nullopt, MessageId::UnknownOption, {args[k]});
    // Only the two list kinds may be repeated. The test has to run before the entry is created
    // below, or the first use would look like a repeat.
    if (use->kind != Kind::Numbers && use->kind != Kind::NumbersOrInf && Has(use->id)) {
      throw InputError(use->id, MessageId::GivenTwice);
    }
    const auto count = static_cast<std::size_t>(ValueCount(use->kind));
    // Counts the words left after this one: with four words and k = 2, one is left, too few for an
    // option that needs two. As k is below the size, the unsigned subtraction cannot wrap.
    if (args.size() - 1 - k < count) {
      throw InputError(use->id, count > 1 ? MessageId::NeedsTwoValues : MessageId::NeedsOneValue);
    }
    // Indexing the map creates the entry even when the option takes no argument, which is what
    // makes Has true for a bare flag. Repeats append, so `--aperture 1,8 --aperture 8` stores
    // "1,8" then "8".
    std::vector<std::string>& values = values_[use->id];
    for (std::size_t v = 0; v < count; ++v) values.push_back(args[++k]);
  }
}

// The shared empty vector allows a reference to be returned for an absent option without adding an
// entry, which would make Has true. Other references point into this object and must not outlive
// it.
const std::vector<std::string>& ParsedOptions::Values(OptionId id) const {
  static const std::vector<std::string> kNone;
  const auto found = values_.find(id);
  return found == values_.end() ? kNone : found->second;
}

// For a repeated option this gives the first value. The reference belongs to `options`.
const std::string& Required(const ParsedOptions& options, OptionId id) {
  const std::vector<std::string>& values = options.Values(id);
  if (values.empty()) throw InputError(id, MessageId::Missing);
  return values.front();
}

Extended PositiveNumber(OptionId option, const std::string& text, std::string_view separator) {
  const std::optional<Extended> value = ReadNumber(text, separator);
  if (!value) throw InputError(option, MessageId::NotANumber, {text});
  // Zero and negative numbers get their own message, apart from text that is not a number.
  if (!(*value > 0)) throw InputError(option, MessageId::NotAboveZero, {text});
  return *value;
}

std::vector<Extended> PositiveNumbers(const ParsedOptions& options, OptionId id,
                                      std::string_view separator) {
  std::vector<Extended> numbers;
  for (const std::string& text : options.Values(id)) {
    numbers.push_back(PositiveNumber(id, text, separator));
  }
  if (numbers.empty()) throw InputError(id, MessageId::Missing);
  return numbers;
}

FormatChoice ReadFormat(const ParsedOptions& options, OptionId index, OptionId sides,
                        MessageId eitherOr, std::string_view separator) {
  // Equal answers mean both or neither was given, so one test covers the two refusals, each
  // reported at the list option.
  if (options.Has(index) == options.Has(sides)) throw InputError(index, eitherOr);
  if (options.Has(index)) return FormatIndex(index, Required(options, index));
  const std::vector<std::string>& given = options.Values(sides);
  return FormatSides{PositiveNumber(sides, given[0], separator),
                     PositiveNumber(sides, given[1], separator)};
}

std::optional<MessageId> SeparatorProblem(std::string_view separator) {
  if (!IsOneCharacter(separator)) return MessageId::NotOneCharacter;
  // The search goes byte by byte, which is sound for UTF-8 because the listed characters are ASCII
  // and cannot occur inside a longer character.
  if (separator.find_first_of("0123456789+-eE \t") != std::string_view::npos) {
    return MessageId::AmbiguousSeparator;
  }
  return std::nullopt;
}

// The separator is settled and checked first, because every number read afterwards depends on it.
// The photo source, language and on-screen flag are not options, so they keep their defaults here.
CommonInputs ReadCommonInputs(const ParsedOptions& options) {
  CommonInputs in;
  in.separator = options.Has(OptionId::Separator) ? Required(options, OptionId::Separator) : ",";
  if (const std::optional<MessageId> problem = SeparatorProblem(in.separator)) {
    throw InputError(OptionId::Separator, *problem, {in.separator});
  }
  if (Takes(kCameraCommands, options.command())) {
    const FormatChoice format = ReadFormat(options, OptionId::Format, OptionId::Size,
                                           MessageId::FormatOrSize, in.separator);
    // When --focal is repeated, the camera gets the first value.
    const Extended F =
        PositiveNumber(OptionId::Focal, Required(options, OptionId::Focal), in.separator);
    in.camera = MakeCamera(format, F, ReadCircleRule(options, in.separator));
  }
  if (options.Has(OptionId::Csv) && options.Has(OptionId::Json)) {
    throw InputError(OptionId::Json, MessageId::CsvWithJson);
  }
  in.mode = options.Has(OptionId::Csv)    ? OutputMode::Csv
            : options.Has(OptionId::Json) ? OutputMode::Json
                                          : OutputMode::Lines;
  if (options.Has(OptionId::Units)) {
    const std::string& unit = Required(options, OptionId::Units);
    if (unit != "m" && unit != "ft") throw InputError(OptionId::Units, MessageId::NotAUnit, {unit});
    in.units = unit == "ft" ? Units::Feet : Units::Metres;
  }
  in.numbers = options.Has(OptionId::Numbers);
  return in;
}

namespace {

// A distance read in the inputs' units, in metres; one too large for metres is no number.
Extended InMetres(OptionId id, const std::string& text, const CommonInputs& in) {
  // The sign is checked on the number as typed, before conversion: 10 with feet as the unit
  // becomes 3.048 m.
  const Extended value = PositiveNumber(id, text, in.separator);
  try {
    return FromUnits(value, in.units);
  } catch (const CalcFault&) {
    // Turns the arithmetic fault into a refusal that names the option, so it can be shown at that
    // field.
    throw InputError(id, MessageId::NotANumber, {text});
  }
}

}  // namespace

Extended PositiveLength(const ParsedOptions& options, OptionId id, const CommonInputs& in) {
  return InMetres(id, Required(options, id), in);
}

std::vector<Extended> PositiveLengths(const ParsedOptions& options, OptionId id,
                                      const CommonInputs& in) {
  std::vector<Extended> lengths;
  for (const std::string& text : options.Values(id)) lengths.push_back(InMetres(id, text, in));
  if (lengths.empty()) throw InputError(id, MessageId::Missing);
  return lengths;
}

std::optional<Extended> LengthOrInfinity(const ParsedOptions& options, OptionId id,
                                         const CommonInputs& in) {
  // Has is tested first because Required throws when the option is absent.
  if (!options.Has(id) || IsInfinity(Required(options, id))) return std::nullopt;
  return PositiveLength(options, id, in);
}

std::vector<std::optional<Extended>> LengthsOrInfinity(const ParsedOptions& options, OptionId id,
                                                       const CommonInputs& in) {
  std::vector<std::optional<Extended>> lengths;
  for (const std::string& text : options.Values(id)) {
    // The explicit optional gives both branches a common type; std::nullopt and a bare Extended
    // have none. Infinite entries keep their place in the order given.
    lengths.push_back(IsInfinity(text) ? std::nullopt : std::optional(InMetres(id, text, in)));
  }
  if (lengths.empty()) throw InputError(id, MessageId::Missing);
  return lengths;
}

}  // namespace calvora
