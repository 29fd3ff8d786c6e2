// What of a text meant to be English is left French: its accented letters, its French quotes,
// and every word that only the catalogue's French texts use (a word that none of its English
// ones has; the console's texts, whose English keeps the French names of its fields and values,
// are left out). The catalogue's own words make the list, so that it grows with the texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvora {

// The French words of `text` ("Focale", "éloignée", "«"), in their order; none for English.
std::vector<std::string> FrenchWordsIn(std::string_view text);

}  // namespace calvora
