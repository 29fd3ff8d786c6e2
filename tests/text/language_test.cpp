// The language rule on the preference lists it meets, and the catalogue's lookup and fillers.
#include "text/language.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"
#include "text/catalogue.h"

namespace calvora {
namespace {

// One row of the rule table. The name serves twice: RowName turns it into part of the test name,
// so it must be unique and hold only letters, digits or underscores, and PrintTo shows it when a
// row fails.
struct RuleCase {
  const char* name;
  LanguagePreferences preferences;
  Language expected;
};
using calvora::PrintTo;

// Fields left out of a row keep their defaults, and the named ones must follow the order in which
// LanguagePreferences declares them. A language that is neither French nor English is passed over
// and does not end the search: "de_AT:fr_CH:en" skips de_AT and stops at fr_CH, before en is
// reached. A German lcAll likewise lets an English lang decide. French is the answer when nothing
// matches.
const RuleCase kRules[] = {
    {"NothingSetIsFrench", {}, Language::French},
    {"CLocaleIsFrench", {.lang = "C"}, Language::French},
    {"CUtf8LocaleIsFrench", {.lang = "C.UTF-8"}, Language::French},
    {"PosixIsFrench", {.lcAll = "POSIX"}, Language::French},
    {"FrenchLocale", {.lang = "fr_FR.UTF-8"}, Language::French},
    {"EnglishLocale", {.lang = "en_US.UTF-8"}, Language::English},
    {"GermanAloneIsFrench", {.language = "de", .lang = "de_DE.UTF-8"}, Language::French},
    {"GermanThenEnglish", {.language = "de:en", .lang = "de_DE.UTF-8"}, Language::English},
    {"GermanThenFrenchThenEnglish", {.language = "de_AT:fr_CH:en"}, Language::French},
    {"LanguageBeforeTheLocale", {.language = "en_GB", .lang = "fr_FR.UTF-8"}, Language::English},
    {"EmptyLanguageSkipped", {.language = "", .lang = "en_US"}, Language::English},
    {"EmptyEntriesOfTheListSkipped", {.language = "::en", .lang = "fr_FR"}, Language::English},
    {"LcAllBeforeLcMessages", {.lcAll = "en_US", .lcMessages = "fr_FR"}, Language::English},
    {"LcMessagesBeforeLang", {.lcMessages = "fr_BE", .lang = "en_US"}, Language::French},
    {"GermanLcAllThenEnglishLang", {.lcAll = "de_DE", .lang = "en_US"}, Language::English},
    {"ModifierAndCodeSet", {.lang = "en_IE.ISO-8859-15@euro"}, Language::English},
    {"CaseIgnored", {.language = "EN"}, Language::English},
    {"OnlyTheLanguagePartCounts", {.language = "eng:french", .lang = "C"}, Language::French},
    {"BareLanguageInALocale", {.lcAll = "en"}, Language::English},
};

class LanguageRule : public testing::TestWithParam<RuleCase> {};

// Runs once for each row of kRules.
TEST_P(LanguageRule, FirstFrenchOrEnglishWins) {
  EXPECT_EQ(PreferredLanguage(GetParam().preferences), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Preferences, LanguageRule, testing::ValuesIn(kRules), RowName());

TEST(LanguageTag, OfBrowserTagsAndLocales) {
  EXPECT_EQ(LanguageOfTag("en-GB"), Language::English);
  EXPECT_EQ(LanguageOfTag("fr-CA"), Language::French);
  // A language outside the two gives no value here, not the French default. That default shows up
  // only in the result of PreferredLanguage, which can therefore go on to the next entry.
  EXPECT_EQ(LanguageOfTag("de-DE"), std::nullopt);
  EXPECT_EQ(LanguageOfTag(""), std::nullopt);
  EXPECT_EQ(LanguageTag(Language::English), "en");
  EXPECT_EQ(LanguageTag(Language::French), "fr");
}

// French is the source: a French lookup is the text itself, known to the catalogue or not.
TEST(Catalogue, FrenchIsTheSourceAndEnglishItsTranslation) {
  EXPECT_EQ(Translated(Language::French, "results", "Infini"), "Infini");
  EXPECT_EQ(Translated(Language::English, "results", "Infini"), "Infinity");
  // The '&' is part of the text looked up and comes back in the translation.
  EXPECT_EQ(Translated(Language::English, "window", "&Aide"), "&Help");
  // A text is looked up in its own context only.
  EXPECT_EQ(Translated(Language::English, "console", "Infini"), "Infini");
  // A text without a translation comes back unchanged, neither empty nor as an error.
  EXPECT_EQ(Translated(Language::English, "results", "pas un texte du catalogue"),
            "pas un texte du catalogue");
}

TEST(Catalogue, ValuesFillTheirPlaces) {
  EXPECT_EQ(WithValues("ligne %1 : %2", {"3", "x"}), "ligne 3 : x");
  // The number picks the value, not the position in the text: %2 comes first and still takes "b".
  EXPECT_EQ(WithValues("%2 before %1", {"a", "b"}), "b before a");
  // A place without a value and a lone '%' stay as they are.
  EXPECT_EQ(WithValues("%1 %2 100 %", {"a"}), "a %2 100 %");
  // A value that looks like a place itself comes out as it was given.
  EXPECT_EQ(WithValues("%1", {"%2"}), "%2");
}

}  // namespace
}  // namespace calvora
