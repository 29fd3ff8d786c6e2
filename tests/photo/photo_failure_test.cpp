// The readers' reasons for a photo they cannot read: each its own sentence in both languages,
// the English one without a French word.
#include "photo/photo_failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testing/french_words.h"

namespace {

using calvora::Language;
using calvora::PhotoFailure;

TEST(PhotoFailures, EachHasItsOwnSentenceInBothLanguages) {
  std::set<std::string> french, english;
  for (std::size_t k = 0; k < calvora::kPhotoFailureCount; ++k) {
    const auto failure = static_cast<PhotoFailure>(k);
    const std::string fr = calvora::FailureText(failure, Language::French);
    const std::string en = calvora::FailureText(failure, Language::English);
    EXPECT_NE(fr, en) << fr;
    EXPECT_EQ(calvora::FrenchWordsIn(en), std::vector<std::string>{}) << en;
    french.insert(fr);
    english.insert(en);
  }
  EXPECT_EQ(french.size(), calvora::kPhotoFailureCount);
  EXPECT_EQ(english.size(), calvora::kPhotoFailureCount);
  // The edition without Exiv2 (libc++), which no test of this one shows, says it as before.
  EXPECT_EQ(calvora::FailureText(PhotoFailure::WithoutExiv2, Language::French),
            "cette édition est construite sans Exiv2");
}

}  // namespace
