// Escaping text for HTML and XML (SVG): the four characters that would end a text or an
// attribute value. Shared by the help's HTML writer and the planning chart.
#pragma once

#include <string>
#include <string_view>

namespace calvora {

inline void AppendMarkupEscaped(std::string& out, char ch) {
  switch (ch) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += ch;
  }
}

// "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;"
inline std::string MarkupEscaped(std::string_view text) {
  std::string out;
  for (char ch : text) AppendMarkupEscaped(out, ch);
  return out;
}

}  // namespace calvora
