// The plain-text reader.
#include "help/rtf/plain_text.h"

#include <cstdint>
#include <string>

#include "help/rtf/charsets.h"
#include "text/utf8.h"

namespace calvora::rtf {

// Splits the data into one paragraph per line in a single pass. The encoding is settled once for
// the whole input before the loop, so a single malformed sequence makes all of it code page 1252.
std::optional<Document> ReadPlainText(std::string_view data) {
  if (data.find('\0') != std::string_view::npos) return std::nullopt;
  const bool utf8 = IsValidUtf8(data);
  if (utf8 && data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);

  CharFormat format;
  format.halfPoints = 0;
  Document document;
  std::string line;
  const auto endLine = [&] {
    Paragraph p;
    p.endFormat = format;
    if (!line.empty()) p.runs.push_back(Run{std::move(line), format});
    document.paragraphs.push_back(std::move(p));
    // A moved-from string has no specified content, so it is emptied for the next line.
    line.clear();
  };
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
      endLine();
    } else if (utf8) {
      line += c;
    } else {
      AppendUtf8(line, FromCp1252(static_cast<std::uint8_t>(c)));
    }
  }
  // Only an unterminated last line is left here: "a\n" gives one paragraph, "a\nb" two.
  if (!line.empty()) endLine();
  return document;
}

}  // namespace calvora::rtf
