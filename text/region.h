// Where the user is, as far as the unit of distances goes: the planning tools start in feet in
// Calvora's English where the region is the United States, and in metres everywhere else. The
// desktop and the console read the region from the environment, the page from the browser's
// languages; each front end lets the user's own choice of units win over it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/language.h"

namespace calvora {

// The region of a locale or a language tag, in capitals: "en_US.UTF-8" -> "US", "en-us" -> "US",
// "zh-Hant-TW" -> "TW", "es-419" -> "419"; none ("") for "fr", "C", "POSIX" or "".
std::string RegionOfTag(std::string_view tag);

// The locale that decides measurements, as the C library takes it: LC_ALL, else LC_MEASUREMENT,
// else LANG, the first one set and not empty.
struct RegionPreferences {
  std::string_view lcAll = {}, lcMeasurement = {}, lang = {};
};
std::string PreferredRegion(const RegionPreferences& preferences);

// PreferredRegion of this process's environment.
std::string EnvironmentRegion();

// The page's region: that of the first of the browser's languages that names one
// (["en", "en-US"] -> "US"; ["de-DE", "en-US"] -> "DE").
std::string FirstRegion(std::span<const std::string> tags);

// Feet at first: in English where the region is the United States.
bool FeetByDefault(Language language, std::string_view region);

}  // namespace calvora
