// calvora-calc's engine state and its result line.
#include "commands/calc_session.h"

#include <utility>

#include "commands/calc_line.h"

namespace calvora {
namespace {

std::string ResultLine(const MemoryControls& c) {
  std::string line;
  for (const auto& box : kBoxes) {
    line.append(box.name).append("=").append(c.boxText(box.id)).append("\t");
  }
  line.append("tint=");
  bool first = true;
  for (const Box box : kTintableBoxes) {
    if (c.boxColour(box) != BoxColour::Tint) continue;
    if (!first) line.append(",");
    line.append(Name(box));
    first = false;
  }
  return line.append("\n");
}

}  // namespace

CalcSession::CalcSession(std::string separator, Language language)
    : base_(controls_, std::move(separator)), language_(language) {
  controls_.setEvents(&base_);
  base_.FormCreate([](TBase& b) { b.InitValDef(); });
  // From here the inputs change as code would change them, but no handler runs.
  controls_.setEvents(nullptr);
}

CalcSession::Outcome CalcSession::evaluate(std::string_view line) {
  const ParsedLine parsed = ParseLine(line, language_);
  if (!parsed.error.empty()) return {{}, parsed.error};
  Apply(parsed.assignments, controls_);
  base_.Calcul();
  return {ResultLine(controls_), {}};
}

}  // namespace calvora
