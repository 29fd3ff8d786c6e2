// The plain-text reader.
#include "help/rtf/plain_text.h"

#include <cstdint>
#include <string>

#include "help/rtf/charsets.h"

namespace calvora::rtf {
namespace {

bool IsValidUtf8(std::string_view data) {
  std::size_t i = 0;
  while (i < data.size()) {
    const auto lead = static_cast<std::uint8_t>(data[i]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    if (data.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(data[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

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
  if (!line.empty()) endLine();
  return document;
}

}  // namespace calvora::rtf
