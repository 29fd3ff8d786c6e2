// French words against the catalogue's two languages.
#include "testing/french_words.h"

#include <cstddef>
#include <set>

#include "text/catalogue_table.h"

namespace calvora {

namespace {

// A letter of a word: ASCII letters and the two-byte Latin letters from U+00C0 (À) to U+017F,
// but × and ÷; a word ends at anything else (blanks, digits, apostrophes, signs).
std::size_t LetterLength(std::string_view text, std::size_t k) {
  const auto byte = static_cast<unsigned char>(text[k]);
  if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') return 1;
  if (k + 1 >= text.size()) return 0;
  const auto next = static_cast<unsigned char>(text[k + 1]);
  const bool latin = byte == 0xC3 || byte == 0xC4 || byte == 0xC5;
  if (!latin || (byte == 0xC3 && (next == 0x97 || next == 0xB7))) return 0;
  return 2;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t k = 0; k < text.size();) {
    const std::size_t length = LetterLength(text, k);
    if (length == 0) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      ++k;
      continue;
    }
    for (std::size_t b = 0; b < length; ++b, ++k) {
      const char c = text[k];
      word += length == 1 && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool Accented(std::string_view word) {
  for (const char c : word) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// Words of the French texts that English writes alike, though the English texts happen not to.
constexpr std::string_view kAlsoEnglish[] = {"image", "point", "plus"};

const std::set<std::string>& FrenchOnly() {
  static const std::set<std::string> words = [] {
    std::set<std::string> french, english;
    for (std::size_t k = 0; k < kEnglishCatalogueSize; ++k) {
      // The console's English names its French fields and values as scripts read them, and its
      // French has their technical words: its texts are left out on both sides.
      if (kEnglishCatalogue[k].context == "console") continue;
      for (std::string& w : Words(kEnglishCatalogue[k].french)) french.insert(std::move(w));
      for (std::string& w : Words(kEnglishCatalogue[k].english)) english.insert(std::move(w));
    }
    for (const std::string_view w : kAlsoEnglish) english.emplace(w);
    std::set<std::string> only;
    for (const std::string& w : french) {
      if (!english.count(w)) only.insert(w);
    }
    return only;
  }();
  return words;
}

}  // namespace

std::vector<std::string> FrenchWordsIn(std::string_view text) {
  std::vector<std::string> found;
  for (const std::string_view quote : {"«", "»"}) {
    if (text.find(quote) != std::string_view::npos) found.emplace_back(quote);
  }
  for (std::string& w : Words(text)) {
    if (Accented(w) || FrenchOnly().count(w)) found.push_back(std::move(w));
  }
  return found;
}

}  // namespace calvora
