// Splitting the settings file's bytes into lines.
#include "settings/line_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calvora {
namespace {

using namespace std::string_literals;

// One file content and the lines it must give, without their terminators.
struct SplitCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;
};

// Failure messages name the row.
void PrintTo(const SplitCase& row, std::ostream* os) {
  *os << row.name;
}

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, GivesTheLines) {
  EXPECT_EQ(SplitLines(GetParam().content), GetParam().lines);
}

// A terminator ends a line and does not open another: "8\n11\n" has two lines, and a lone "\r\n"
// has one, empty. A carriage return and line feed in that order count once; reversed they count
// twice. A zero byte ends the content, but what precedes it on its line is kept. The s suffix
// keeps the bytes after that zero in the string.
const SplitCase kSplitCases[] = {
    {"EmptyContentHasNoLines", "", {}},
    {"CarriageReturnLineFeed", "8\r\n11\r\n", {"8", "11"}},
    {"CarriageReturnAlone", "8\r11\r", {"8", "11"}},
    {"LineFeedAlone", "8\n11\n", {"8", "11"}},
    {"LineFeedThenCarriageReturnEndsTwoLines", "a\n\rb", {"a", "", "b"}},
    {"LastLineWithoutTerminatorCounts", "a\r\nb", {"a", "b"}},
    {"LoneTerminatorIsOneEmptyLine", "\r\n", {""}},
    {"EmptyLinesInsideAreKept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
    {"CarriageReturnAtTheVeryEnd", "a\r", {"a"}},
    {"ByteZeroEndsTheContent", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
    {"ByteZeroFirstLeavesNothing", "\0a\r\n"s, {}},
    {"BlanksAndOtherBytesKept", " 8 \r\n\t\xE9t\xC3\xA9\r\n", {" 8 ", "\t\xE9t\xC3\xA9"}},
};

// Names each test after its row, so the names must stay unique.
INSTANTIATE_TEST_SUITE_P(Lines, SplitLinesTest, testing::ValuesIn(kSplitCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calvora
