// calvora-calc's line mode over a whole input, for the console and the page alike.
#pragma once

#include <string>

#include "commands/calc_session.h"
#include "text/language.h"

namespace calvora {

// A session that starts as a first start of the window does, fed the input's lines in order.
// A line ended by "\n" loses one CR before it; a byte order mark at the very start of the input
// is skipped, since editors on some systems write one that the user cannot see.
class CalcLines {
 public:
  CalcLines(const std::string& separator, Language language = Language::French)
      : session_(separator, language), language_(language) {}

  struct Outcome {
    std::string output;  // the line's results, ending "\n"
    std::string error;   // "calvora-calc: ligne N : ..." for a refused line; read no further then
  };
  // `line` without its "\n"; `ended`: a "\n" followed it.
  Outcome take(std::string line, bool ended);

 private:
  CalcSession session_;
  Language language_;
  long number_ = 0;
};

}  // namespace calvora
