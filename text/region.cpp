// The region rule: the region subtag of a locale or language tag.
#include "text/region.h"

#include <cstdlib>

namespace calvora {
namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool All(std::string_view text, bool (*is)(char)) {
  for (const char c : text) {
    if (!is(c)) return false;
  }
  return true;
}

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string RegionOfTag(std::string_view tag) {
  // The code set and the modifier ("en_US.UTF-8@euro") come after the region.
  tag = tag.substr(0, tag.find_first_of(".@"));
  const std::size_t language = tag.find_first_of("_-");
  if (language == std::string_view::npos) return {};
  // After the language, a script of four letters may come before the region: two letters, or
  // three digits for an area.
  std::string_view rest = tag.substr(language + 1);
  while (true) {
    const std::size_t next = rest.find_first_of("_-");
    const std::string_view part = rest.substr(0, next);
    if ((part.size() == 2 && All(part, IsLetter)) || (part.size() == 3 && All(part, IsDigit))) {
      return Capitals(part);
    }
    if (part.size() != 4 || !All(part, IsLetter) || next == std::string_view::npos) return {};
    rest.remove_prefix(next + 1);
  }
}

std::string PreferredRegion(const RegionPreferences& p) {
  for (const std::string_view locale : {p.lcAll, p.lcMeasurement, p.lang}) {
    if (!locale.empty()) return RegionOfTag(locale);
  }
  return {};
}

std::string EnvironmentRegion() {
  return PreferredRegion({Variable("LC_ALL"), Variable("LC_MEASUREMENT"), Variable("LANG")});
}

std::string FirstRegion(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    if (std::string region = RegionOfTag(tag); !region.empty()) return region;
  }
  return {};
}

bool FeetByDefault(Language language, std::string_view region) {
  return language == Language::English && region == "US";
}

}  // namespace calvora
