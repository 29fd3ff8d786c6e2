/*
 * Turns raw input lines into results or numbered refusals: each line loses its invisible edge
 * characters, goes through the session, and an error gains the count of lines taken so far.
 */
#include "commands/calc_input.h"

#include <string>
#include <string_view>
#include <utility>

#include "text/catalogue.h"

namespace calvora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CalcLines::Outcome CalcLines::take(std::string line, bool ended) {
  ++number_;
  // A last line without "\n" keeps its CR.
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  CalcSession::Outcome outcome = session_.evaluate(line);
  if (!outcome.error.empty()) {
    const std::string_view pattern =
        Translated(language_, "console", CALVORA_TEXT("console", "ligne %1 : %2"));
    return {{}, "calvora-calc: " + WithValues(pattern, {std::to_string(number_), outcome.error})};
  }
  return {std::move(outcome.output), {}};
}

}  // namespace calvora
