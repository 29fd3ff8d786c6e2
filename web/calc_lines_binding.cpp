// calvora-calc's line mode in the page, for the check that the page computes what the console
// computes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <utility>

#include "commands/calc_input.h"

namespace calvora {
namespace {

using emscripten::val;

// calvora-calc's output for the lines of `input`, from a fresh start; at a refused line, what
// came before and the message calvora-calc writes to its error stream.
val EvaluateCalcLines(const std::string& input, const std::string& separator) {
  CalcLines lines(separator);
  std::string output;
  val result = val::object();
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t newline = input.find('\n', start);
    const std::size_t end = newline == std::string::npos ? input.size() : newline;
    CalcLines::Outcome outcome = lines.take(input.substr(start, end - start), end < input.size());
    if (!outcome.error.empty()) {
      result.set("error", outcome.error);
      break;
    }
    output += outcome.output;
    start = end + 1;
  }
  result.set("output", output);
  return result;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_calc_lines) {
  using namespace calvora;
  emscripten::function("evaluateCalcLines", &EvaluateCalcLines);
}
