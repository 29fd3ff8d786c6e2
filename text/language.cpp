// The language rule: the first preference that names French or English.
#include "text/language.h"

#include <cstdlib>

namespace calvora {
namespace {

// The language part of a tag ends at its region, code set or modifier.
std::string_view LanguagePart(std::string_view tag) {
  // "de_DE.UTF-8" gives "de"; in a tag without any of these marks the search gives npos and substr
  // keeps it whole.
  return tag.substr(0, tag.find_first_of("_-.@"));
}

// Only `a` is folded, and only its ASCII letters, so lowerB must already be in lower case.
bool SameLetters(std::string_view a, std::string_view lowerB) {
  if (a.size() != lowerB.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const char c = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
    if (c != lowerB[k]) return false;
  }
  return true;
}

std::optional<Language> FirstOfList(std::string_view list) {
  while (true) {
    const std::size_t colon = list.find(':');
    // In "de:en_GB", "de" gives nothing and the loop goes on to "en_GB", English. For the last
    // entry colon is npos, so substr takes all that is left.
    if (const std::optional<Language> language = LanguageOfTag(list.substr(0, colon))) {
      return language;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    list.remove_prefix(colon + 1);
  }
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a string_view must not be built from null.
  return value ? value : "";
}

}  // namespace

std::optional<Language> LanguageOfTag(std::string_view tag) {
  const std::string_view part = LanguagePart(tag);
  if (SameLetters(part, "fr")) return Language::French;
  if (SameLetters(part, "en")) return Language::English;
  return std::nullopt;
}

Language PreferredLanguage(const LanguagePreferences& p) {
  if (const std::optional<Language> language = FirstOfList(p.language)) return *language;
  for (const std::string_view locale : {p.lcAll, p.lcMessages, p.lang}) {
    // A locale in another language does not end the search: LC_ALL=de_DE with LANG=en_US gives
    // English.
    if (const std::optional<Language> language = LanguageOfTag(locale)) return *language;
  }
  return Language::French;
}

Language EnvironmentLanguage() {
  return PreferredLanguage(
      {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

std::string_view LanguageTag(Language language) {
  return language == Language::English ? "en" : "fr";
}

}  // namespace calvora
