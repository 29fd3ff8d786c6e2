// Loading stored data: rich text, the plain-text fallback, and data that are neither.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "help/rtf/load.h"

namespace calvora::rtf {
namespace {

// Runs stored bytes through LoadDocument and checks which of three outcomes follows: rich text,
// plain text split into paragraphs, or no document at all. The table covers input that loads,
// comparing paragraph texts. The separate tests cover the font size left open for plain text and
// the refusal of binary data.
struct LoadCase {
  const char* name;
  std::string data;
  std::vector<std::string> paragraphs;
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadText : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadText, GivesTheParagraphs) {
  const std::optional<Document> d = LoadDocument(GetParam().data);
  // Must be fatal, since d is dereferenced below.
  ASSERT_TRUE(d.has_value());
  std::vector<std::string> texts;
  for (const Paragraph& p : d->paragraphs) texts.push_back(p.text());
  EXPECT_EQ(texts, GetParam().paragraphs);
}

// In plain text, CR LF counts as one line end, and a final line end adds no paragraph: "a\n\nb\n"
// gives three. The bytes C0 AF are an overlong form, invalid in UTF-8, so they fall back to
// Cp1252.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadText,
    testing::Values(LoadCase{"RichText", "{\\rtf1 a\\par b}", {"a", "b"}},
                    LoadCase{"PlainLinesAnyEnding",
                             "un\r\ndeux\ntrois\rquatre",
                             {"un", "deux", "trois", "quatre"}},
                    LoadCase{"PlainEmptyLinesKept", "a\n\nb\n", {"a", "", "b"}},
                    LoadCase{"PlainBracesAreText", "{\\b x}", {"{\\b x}"}},
                    LoadCase{"PlainUtf8", "caf\xC3\xA9 \xE2\x82\xAC", {"café €"}},
                    LoadCase{"PlainUtf8ByteOrderMarkDropped", "\xEF\xBB\xBFvu", {"vu"}},
                    LoadCase{"PlainCp1252WhenNotUtf8", "caf\xE9 \x80", {"café €"}},
                    LoadCase{"PlainOverlongUtf8IsCp1252", "\xC0\xAF", {"À¯"}},
                    LoadCase{"PlainEmpty", "", {}}),
    [](const testing::TestParamInfo<LoadCase>& row) { return std::string(row.param.name); });

TEST(LoadText, PlainTextKeepsTheViewersOwnSize) {
  const std::optional<Document> d = LoadDocument("x");
  ASSERT_TRUE(d.has_value());
  ASSERT_EQ(d->paragraphs.size(), 1u);
  // Zero stands for no size given, unlike rich text, where the reader fills in 24.
  EXPECT_EQ(d->paragraphs[0].runs.at(0).format.halfPoints, 0);
}

TEST(LoadText, BinaryDataAreNeitherRichNorPlainText) {
  // The explicit length is needed because a string built from a bare literal would end at the
  // first NUL.
  EXPECT_FALSE(LoadDocument(std::string("MZ\x90\0\x03", 5)).has_value());
  EXPECT_FALSE(LoadDocument(std::string("texte\0", 6)).has_value());
  // Rich text is read whatever follows its opening.
  EXPECT_TRUE(LoadDocument(std::string("{\\rtf1 a\0}", 10)).has_value());
}

}  // namespace
}  // namespace calvora::rtf
