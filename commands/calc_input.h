// calvora-calc's line mode over a whole input, for the console and the page alike.
#pragma once

#include <iosfwd>
#include <string>

namespace calvora {

// Reads `in` line by line into a session that starts as a first start of the window does, and
// writes each line's results to `out` as soon as the line is read. A line ended by "\n" loses
// one CR before it; a byte order mark at the very start of the input is skipped, since editors
// on some systems write one that the user cannot see. Returns the message for the first refused
// line ("calvora-calc: line N: ..."), after which nothing more is read; empty when every line
// was taken.
std::string RunCalcLines(std::istream& in, std::ostream& out, const std::string& separator);

}  // namespace calvora
