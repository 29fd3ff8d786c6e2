// Reading rich text (RTF) into the document model. The reader is lenient, as viewers are:
// unknown control words are ignored, unbalanced braces are tolerated, a truncated document
// keeps what was read. Groups are tracked on an explicit stack, capped at kMaxGroupDepth.
#pragma once

#include <cstddef>
#include <string_view>

#include "help/rtf/document.h"

namespace calvora::rtf {

// Deeper groups still balance their braces but share the formatting of the deepest level.
inline constexpr std::size_t kMaxGroupDepth = 256;

// True when the data open as rich text: "{\rtf" at the very start.
bool IsRichText(std::string_view data);

// Reads rich text. The text is decoded through code page 1252 (Symbol for symbol fonts);
// \uN characters are taken as UTF-16 units, their \ucN fallback bytes skipped.
Document ReadRichText(std::string_view data);

}  // namespace calvora::rtf
