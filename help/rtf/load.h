// Loading a stored document the way the viewer does: as rich text when the data open as rich
// text, else as plain text; data that are neither give no document.
#pragma once

#include <optional>
#include <string_view>

#include "help/rtf/document.h"

namespace calvora::rtf {

std::optional<Document> LoadDocument(std::string_view data);

}  // namespace calvora::rtf
