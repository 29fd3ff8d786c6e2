#include "commands/calc_input.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "commands/calc_session.h"

namespace calvora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string RunCalcLines(std::istream& in, std::ostream& out, const std::string& separator) {
  CalcSession session(separator);
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const CalcSession::Outcome outcome = session.evaluate(line);
    if (!outcome.error.empty()) {
      return "calvora-calc: line " + std::to_string(number) + ": " + outcome.error;
    }
    out << outcome.output;
  }
  return {};
}

}  // namespace calvora
