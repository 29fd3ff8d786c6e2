// Qt strings from the core's UTF-8 texts.
#pragma once

#include <QString>
#include <string_view>

namespace calvora {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace calvora
