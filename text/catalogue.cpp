// Looking a French text up in the English catalogue.
#include "text/catalogue.h"

#include <algorithm>
#include <tuple>

#include "text/catalogue_table.h"

namespace calvora {

std::string_view Translated(Language language, std::string_view context, std::string_view french) {
  if (language == Language::French) return french;
  const CatalogueEntry* begin = kEnglishCatalogue;
  const CatalogueEntry* end = kEnglishCatalogue + kEnglishCatalogueSize;
  const auto key = [](const CatalogueEntry& e) { return std::tie(e.context, e.french); };
  // The binary search relies on the table's order, context first and then French text; another
  // order would make it miss rows.
  const CatalogueEntry* found = std::lower_bound(
      begin, end, std::tie(context, french),
      [&](const CatalogueEntry& e, const auto& wanted) { return key(e) < wanted; });
  // lower_bound stops at the first row not below the wanted pair, which may be another text's row
  // or the end, so the end is tested before the row is read.
  if (found == end || key(*found) != std::tie(context, french)) return french;
  return found->english;
}

std::string WithValues(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const bool slot = pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' &&
                      pattern[k + 1] <= '9';
    // values.size() stands for "no value": with two values, "%3" is copied as written, like
    // ordinary text.
    const auto index = slot ? static_cast<std::size_t>(pattern[k + 1] - '1') : values.size();
    if (index < values.size()) {
      out += *(values.begin() + index);
      ++k;
    } else {
      out += pattern[k];
    }
  }
  return out;
}

}  // namespace calvora
