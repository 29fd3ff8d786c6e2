// Each formula input is given by the option of the same name; each problem is worded as the
// message of the same name.
#include "commands/formula_refusal.h"

#include <string>
#include <utility>
#include <vector>

namespace calvora {

namespace {

// The cases have no default, so a compiler that warns about unhandled enumerators points at a new
// input; the final return serves only values outside the cases.
OptionId OptionGiving(PlanningInput input) {
  switch (input) {
    case PlanningInput::Near:
      return OptionId::Near;
    case PlanningInput::Far:
      return OptionId::Far;
    case PlanningInput::To:
      return OptionId::To;
    case PlanningInput::Aperture:
      return OptionId::Aperture;
    case PlanningInput::Distance:
      return OptionId::Distance;
    case PlanningInput::Background:
      return OptionId::Background;
  }
  return OptionId::Distance;
}

// Pairs problems and messages by name, not by number, so either enumeration can be reordered
// without changing a wording.
MessageId MessageOf(PlanningProblem problem) {
  switch (problem) {
    case PlanningProblem::NotBeyondFocalLength:
      return MessageId::NotBeyondFocalLength;
    case PlanningProblem::NotBeyondNear:
      return MessageId::NotBeyondNear;
    case PlanningProblem::NotBeyondFrom:
      return MessageId::NotBeyondFrom;
    case PlanningProblem::HyperfocalNotBeyondFocalLength:
      return MessageId::HyperfocalNotBeyondFocalLength;
    case PlanningProblem::TooManyShots:
      return MessageId::TooManyShots;
    case PlanningProblem::TooManyShotsBetween:
      return MessageId::TooManyShotsBetween;
    case PlanningProblem::AtFocusDistance:
      return MessageId::AtFocusDistance;
    case PlanningProblem::NotBeyondFocalLengthB:
      return MessageId::NotBeyondFocalLengthB;
  }
  return MessageId::NotBeyondFocalLength;
}

}  // namespace

// Works on a copy of the values, leaving the formula's error as it was.
InputError InputErrorOf(const PlanningError& error, Units units, std::string_view separator) {
  std::vector<std::string> values = error.values;
  // In metres the formula's own texts stand. In another unit only the first value, the place of
  // the distance, is rewritten; the rest pass through.
  if (error.length && units != Units::Metres && !values.empty()) {
    // An empty text from LengthText keeps the original value, so the message is never left with a
    // blank.
    if (std::string text = LengthText(*error.length, units, separator, 4); !text.empty()) {
      values.front() = std::move(text);
    }
  }
  return InputError(OptionGiving(error.input), MessageOf(error.problem), std::move(values));
}

}  // namespace calvora
