// The page's own texts, outside the window it shares with the desktop: its description, the
// help dialog's, the language switch, what it says when it cannot start, the planning part's
// units, copying, printing and links. Each is a French text
// of the catalogue ("page"), so that the page is written in English from the same file.
#pragma once

#include <span>
#include <string_view>

namespace calvora {

struct PageText {
  std::string_view key;     // how the page's markup and scripts name it
  std::string_view french;  // a text of the catalogue's "page" context
};

std::span<const PageText> PageTexts();

}  // namespace calvora
