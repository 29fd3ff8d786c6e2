// The region rule: the region of locales and browser tags, the locale that decides it, and feet
// only in English in the United States.
#include "text/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calvora {
namespace {

TEST(Region, OfLocalesAndBrowserTags) {
  const struct {
    const char* tag;
    const char* region;
  } kTags[] = {
      {"en_US.UTF-8", "US"},
      {"en_US", "US"},
      {"en-US", "US"},
      {"en-us", "US"},
      {"en_GB.UTF-8", "GB"},
      {"fr_FR@euro", "FR"},
      {"sr_RS@latin", "RS"},
      {"zh-Hant-TW", "TW"},
      {"es-419", "419"},
      {"en", ""},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"en-", ""},
      {"en-Latn", ""},
      {"de-1996", ""},
      {"en_USA", ""},
  };
  for (const auto& t : kTags) EXPECT_EQ(RegionOfTag(t.tag), t.region) << t.tag;
}

// As the C library takes the locale of measurements: the first one set wins, even C.
TEST(Region, TheFirstLocaleSetDecides) {
  EXPECT_EQ(PreferredRegion({.lcAll = "en_US.UTF-8", .lang = "fr_FR.UTF-8"}), "US");
  EXPECT_EQ(PreferredRegion({.lcMeasurement = "fr_FR.UTF-8", .lang = "en_US.UTF-8"}), "FR");
  EXPECT_EQ(PreferredRegion({.lcAll = "C", .lcMeasurement = "en_US", .lang = "en_US"}), "");
  EXPECT_EQ(PreferredRegion({.lang = "en_US.UTF-8"}), "US");
  EXPECT_EQ(PreferredRegion({}), "");
}

TEST(Region, OfTheBrowsersLanguages) {
  EXPECT_EQ(FirstRegion(std::vector<std::string>{"en", "en-US"}), "US");
  EXPECT_EQ(FirstRegion(std::vector<std::string>{"de-DE", "en-US"}), "DE");
  EXPECT_EQ(FirstRegion(std::vector<std::string>{"fr", "en"}), "");
  EXPECT_EQ(FirstRegion({}), "");
}

TEST(Region, FeetOnlyInEnglishInTheUnitedStates) {
  EXPECT_TRUE(FeetByDefault(Language::English, "US"));
  EXPECT_FALSE(FeetByDefault(Language::French, "US"));
  EXPECT_FALSE(FeetByDefault(Language::English, "GB"));
  EXPECT_FALSE(FeetByDefault(Language::English, ""));
}

}  // namespace
}  // namespace calvora
