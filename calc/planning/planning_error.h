// An input the planning formulas refuse before computing anything: which of their inputs, what
// is wrong, and the values the wording needs. Each front end words it, at the field or option
// the input came from; nothing here is text for a person.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/extended/extended.h"

namespace calvora {

// The inputs a formula can refuse, by the name it takes them under.
enum class PlanningInput {
  Near,        // the near limit wanted
  Far,         // the far limit wanted
  To,          // the last focus distance of a range
  Aperture,    // the f-number
  Distance,    // the focus distance
  Background,  // a background's distance
};

// What is wrong; the comment gives the values that come with it.
enum class PlanningProblem {
  NotBeyondFocalLength,            // the focal length as a distance
  NotBeyondNear,                   // the near limit
  NotBeyondFrom,                   // the first focus distance
  HyperfocalNotBeyondFocalLength,  // the hyperfocal distance
  TooManyShots,                    // the most shots a stack may take
  TooManyShotsBetween,             // the most shots a stack may take
  AtFocusDistance,                 // the focus distance
  NotBeyondFocalLengthB,           // format B's focal length as a distance
};

struct PlanningError : std::exception {
  PlanningError(PlanningInput refused, PlanningProblem what, std::vector<std::string> texts,
                std::optional<Extended> metres = std::nullopt)
      : input(refused), problem(what), values(std::move(texts)), length(metres) {}
  const char* what() const noexcept override { return "refused planning input"; }

  PlanningInput input;
  PlanningProblem problem;
  std::vector<std::string> values;  // numbers written with the separator in use, in metres
  // The distance the first value writes, for a front end to write it in another unit.
  std::optional<Extended> length;
};

}  // namespace calvora
