// Splitting the settings file's bytes into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvora {

// A line ends at CR LF, at a CR alone or at an LF alone, so LF CR ends two lines. A last line
// without terminator still counts; a terminator at the very end adds no empty line. A byte 0
// ends the content. Lines keep their bytes exactly, blanks included.
//   "8\r\n11\r\n" -> {"8", "11"}     "a\n\rb" -> {"a", "", "b"}     "a\0b\n" -> {"a"}
//   "" -> {}                          "\r\n" -> {""}
std::vector<std::string> SplitLines(std::string_view content);

}  // namespace calvora
