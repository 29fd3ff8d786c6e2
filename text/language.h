// Which of Calvora's two languages to speak: French, its own, or English. The user's preferred
// languages are read in order and the first French or English one wins; none (C and POSIX
// included) gives French. The decimal separator does not depend on it: it follows the region.
#pragma once

#include <optional>
#include <string_view>

namespace calvora {

enum class Language { French, English };

// The environment's preferences, as the desktop and the console read them: LANGUAGE, a list
// separated by colons ("de:en_GB"), then the locales LC_ALL, LC_MESSAGES and LANG ("fr_FR.UTF-8",
// "C"). An unset variable is empty.
struct LanguagePreferences {
  std::string_view language = {}, lcAll = {}, lcMessages = {}, lang = {};
};

// "de:en" -> English; LANG=de_DE.UTF-8 alone -> French; "C" -> French; "en_US" -> English.
Language PreferredLanguage(const LanguagePreferences& preferences);

// The language of one preference ("fr", "en-GB", "en_US.UTF-8@euro", "EN"), none for another
// ("de_DE", "C", "").
std::optional<Language> LanguageOfTag(std::string_view tag);

// PreferredLanguage of this process's environment.
Language EnvironmentLanguage();

// "fr" or "en": the tag the page's lang attribute and the catalogue's file name use.
std::string_view LanguageTag(Language language);

}  // namespace calvora
