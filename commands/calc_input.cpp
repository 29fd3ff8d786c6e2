#include "commands/calc_input.h"

#include <string>
#include <string_view>
#include <utility>

namespace calvora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CalcLines::Outcome CalcLines::take(std::string line, bool ended) {
  ++number_;
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  CalcSession::Outcome outcome = session_.evaluate(line);
  if (!outcome.error.empty()) {
    return {{}, "calvora-calc: line " + std::to_string(number_) + ": " + outcome.error};
  }
  return {std::move(outcome.output), {}};
}

}  // namespace calvora
