// calvora-calc's engine: the main window in memory after a first start without settings, fed
// one input line at a time. Shared by the command and the web page's corpus check.
#pragma once

#include <string>
#include <string_view>

#include "text/language.h"
#include "window_model/base.h"
#include "window_model/memory_controls.h"

namespace calvora {

class CalcSession {
 public:
  // `separator`: the decimal separator, one UTF-8 encoded character; `language`: the refusals'.
  // The results are written as the French window writes them, in any language: scripts read them.
  explicit CalcSession(std::string separator, Language language = Language::French);
  CalcSession(const CalcSession&) = delete;
  CalcSession& operator=(const CalcSession&) = delete;

  struct Outcome {
    std::string output;  // the ten boxes and the tinted ones, one line ending "\n"
    std::string error;   // why the line was refused; nothing was applied then
  };
  // Applies the line's assignments through the code setters, with no handler wired, then runs
  // Calcul once.
  Outcome evaluate(std::string_view line);

 private:
  MemoryControls controls_;
  TBase base_;
  Language language_;
};

}  // namespace calvora
