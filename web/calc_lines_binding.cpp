// calvora-calc's line mode in the page, for the check that the page computes what the console
// computes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>

#include "commands/calc_input.h"

namespace calvora {
namespace {

using emscripten::val;

// calvora-calc's output for the lines of `input`, from a fresh start; at a refused line, what
// came before and the message calvora-calc writes to its error stream.
val EvaluateCalcLines(const std::string& input, const std::string& separator) {
  std::istringstream in(input);
  std::ostringstream out;
  const std::string error = RunCalcLines(in, out, separator);
  val result = val::object();
  if (!error.empty()) result.set("error", error);
  result.set("output", out.str());
  return result;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_calc_lines) {
  using namespace calvora;
  emscripten::function("evaluateCalcLines", &EvaluateCalcLines);
}
