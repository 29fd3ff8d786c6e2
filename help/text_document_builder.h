// Turns the reader's document model into a QTextDocument for the help viewer.
#pragma once

#include <QTextDocument>

#include "help/rtf/document.h"

namespace calvora {

// Replaces the content of `target`. Lengths go from twips to pixels at 96 dpi (15 twips a
// pixel); Qt scales pixels on screens with more dots. A list paragraph starts with its marker
// and a tab stop at its left indent (its hanging indent's end), so that the text after the marker
// lines up.
void FillTextDocument(const rtf::Document& source, QTextDocument& target);

}  // namespace calvora
