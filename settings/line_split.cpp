// Splitting the settings file's bytes into lines.
#include "settings/line_split.h"

#include <algorithm>

namespace calvora {

// Walks the content once, pos moving from line start to line start, so a final terminator ends the
// loop before an empty line is added.
std::vector<std::string> SplitLines(std::string_view content) {
  content = content.substr(0, content.find('\0'));
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    // min turns npos into the end for an unterminated last line.
    const std::size_t end = std::min(content.find_first_of("\r\n", pos), content.size());
    lines.emplace_back(content.substr(pos, end - pos));
    pos = end;
    if (pos < content.size()) {
      const bool crlf =
          content[pos] == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n';
      pos += crlf ? 2 : 1;
    }
  }
  return lines;
}

}  // namespace calvora
