// Reading data that are not rich text as plain text: one paragraph per line.
#pragma once

#include <optional>
#include <string_view>

#include "help/rtf/document.h"

namespace calvora::rtf {

// Lines end with CR LF, LF or CR. Valid UTF-8 (with or without its byte-order mark) is taken as
// such, anything else as code page 1252. Data holding a NUL byte are binary, not text: nullopt.
// The runs carry no font size (halfPoints 0): plain text shows in the viewer's own font.
std::optional<Document> ReadPlainText(std::string_view data);

}  // namespace calvora::rtf
