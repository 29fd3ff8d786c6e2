// One input line of calvora-calc: TAB-separated NAME=VALUE assignments to the input controls,
// checked whole before any of them is applied.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"
#include "window_model/controls.h"

namespace calvora {

struct Assignment {
  enum class Target { List, Edit, Radio };
  Target target;
  List list = List::Format;    // when target is List
  Edit edit = Edit::Distance;  // when target is Edit
  int index = 0;               // List and Radio
  std::string text = {};       // Edit, verbatim
};

struct ParsedLine {
  std::vector<Assignment> assignments;
  std::string error;  // for a person; empty when the line is good
};

// An empty line holds no assignment. Otherwise each TAB-separated field is NAME=VALUE, split at
// the first '='. Format, Focale, Ouverture, CalculCoC take a decimal integer (optional '-',
// digits, leading zeros allowed, signed 32-bit range); FocDiff, FrmH, FrmV, CConf, Distance
// take VALUE as it is.
// Its error is worded in `language`.
ParsedLine ParseLine(std::string_view line, Language language = Language::French);

// Sets each value through the control's code setter, in order.
void Apply(const std::vector<Assignment>& assignments, Controls& controls);

}  // namespace calvora
