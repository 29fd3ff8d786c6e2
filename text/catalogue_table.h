// The English catalogue as the build writes it from translations/calvora_en.ts: one row per
// French text, sorted by context then by French text, byte by byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace calvora {

struct CatalogueEntry {
  std::string_view context, french, english;
};

extern const CatalogueEntry kEnglishCatalogue[];
extern const std::size_t kEnglishCatalogueSize;

}  // namespace calvora
