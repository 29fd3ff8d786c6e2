// Writing the document model as an HTML fragment, so that a browser shows the help with the
// document's own fonts, sizes, styles, colours, indents and bullets.
#pragma once

#include <string>

#include "help/rtf/document.h"

namespace calvora::rtf {

// One element per paragraph, in order: <h1> for a centred all-bold paragraph (the title),
// <h2> for one that opens with bold underlined text (a section heading), <p> otherwise; each
// carries its layout as inline style, in points. Runs become <span>s, superscript and
// subscript runs <sup> and <sub>; a line break is <br>; tabs stay characters, laid out by the
// paragraph's first tab stop. Text is escaped; nothing from the document becomes markup.
std::string ToHtml(const Document& document);

}  // namespace calvora::rtf
