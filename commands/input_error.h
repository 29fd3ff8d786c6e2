// An input the planning commands refuse before computing anything: which option, what is wrong,
// and the values the wording needs; a formula's refusal becomes one (commands/formula_refusal.h).
// Each front end words it (commands/refusal_text.h); nothing here is text for a person.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calvora {

// Every option of the planning tools; its name, labels and uses are in commands/option_table.h.
enum class OptionId {
  Format,
  Size,
  Focal,
  Coc,
  Separator,
  Csv,
  Json,
  Help,
  Aperture,
  Distance,
  Near,
  Far,
  From,
  To,
  Print,
  Pixels,
  PixelK,
  Background,
  FormatB,
  SizeB,
  Numbers,
  Units,
  Camera,
  Pdf,
  Paper,
};
inline constexpr int kOptionIdCount = static_cast<int>(OptionId::Paper) + 1;

// What is wrong; the comment gives the values that come with it, or says where a formula's
// refusal gives them (calc/planning/planning_error.h).
enum class MessageId {
  UnknownOption,                   // the word given
  GivenTwice,                      //
  NeedsOneValue,                   //
  NeedsTwoValues,                  //
  Missing,                         //
  NotANumber,                      // the text given
  NotAboveZero,                    // the text given
  NotAFormat,                      // the text given, the last format entry with fixed sides
  NotOneCharacter,                 // the text given
  AmbiguousSeparator,              // the text given
  FormatOrSize,                    //
  CsvWithJson,                     //
  NotBeyondFocalLength,            // a formula's: see PlanningProblem
  NotBeyondNear,                   // a formula's: see PlanningProblem
  NotBeyondFrom,                   // a formula's: see PlanningProblem
  HyperfocalNotBeyondFocalLength,  // a formula's: see PlanningProblem
  TooManyShots,                    // a formula's: see PlanningProblem
  TooManyShotsBetween,             // a formula's: see PlanningProblem
  OneCircleRule,                   //
  PixelKWithoutPixels,             //
  FormatBOrSizeB,                  //
  AtFocusDistance,                 // a formula's: see PlanningProblem
  NotBeyondFocalLengthB,           // a formula's: see PlanningProblem
  NotAUnit,                        // the text given
  UnknownCamera,                   // the name given
  NoFiles,                         //
  NotAPaper,                       // the text given
  PaperWithoutPdf,                 //
};
inline constexpr int kMessageIdCount = static_cast<int>(MessageId::PaperWithoutPdf) + 1;

struct InputError : std::exception {
  InputError(std::optional<OptionId> about, MessageId what, std::vector<std::string> texts = {})
      : option(about), message(what), values(std::move(texts)) {}
  const char* what() const noexcept override { return "refused planning input"; }

  std::optional<OptionId> option;  // empty for a word that is no option of the command
  MessageId message;
  std::vector<std::string> values;  // texts, numbers written with the separator in use
};

}  // namespace calvora
