// Completion of typed characters in a list's field and Backspace there, on the real entries.
#include "window_model/list_completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/tables.h"

namespace calvora {
namespace {

// A field as the user sees it: text with the highlighted part in brackets ("5[0 mm]"), or a
// '|' for the caret when nothing is highlighted ("75|").
ListField Field(const std::string& shown, int index) {
  ListField f;
  f.index = index;
  const std::size_t open = shown.find('['), caret = shown.find('|');
  if (open != std::string::npos) {
    const std::size_t close = shown.find(']');
    f.text =
        shown.substr(0, open) + shown.substr(open + 1, close - open - 1) + shown.substr(close + 1);
    f.selectionStart = open;
    f.selectionEnd = close - 1;
  } else {
    f.text = shown.substr(0, caret) + shown.substr(caret + 1);
    f.selectionStart = f.selectionEnd = caret;
  }
  return f;
}

std::string Shown(const ListField& f) {
  std::string s = f.text;
  if (f.selectionStart == f.selectionEnd) return s.insert(f.selectionStart, "|");
  s.insert(f.selectionEnd, "]");
  return s.insert(f.selectionStart, "[");
}

struct TypedCase {
  const char* name;
  List list;
  const char* before;
  int indexBefore;
  const char* typed;
  const char* after;
  int indexAfter;
  bool changed;
};

const TypedCase kTyped[] = {
    // The worked example: from "50 mm" highlighted whole, "1", "0", "0".
    {"FirstMatchFromTop", List::Focale, "[50 mm]", 11, "1", "1[0 mm]", 3, true},
    {"SameEntryNoChange", List::Focale, "1[0 mm]", 3, "0", "10[ mm]", 3, false},
    {"LongerPrefixMovesOn", List::Focale, "10[ mm]", 3, "0", "100[ mm]", 14, true},
    {"SingleDigitEntry", List::Focale, "[50 mm]", 11, "7", "7[ mm]", 2, true},
    {"NoEntryTypesPlainly", List::Focale, "7[ mm]", 2, "5", "75|", -1, true},
    {"CaseIgnoredTextKept", List::Format, "[24 x 36 mm [35 mm]]", 8, "a", "a[utre Format (mm)]", 12,
     true},
    {"CaretInMidTextSearchesWhole", List::Focale, "1|5", -1, "0", "150[ mm]", 16, true},
    {"PlainTypingGoesInAtTheCaret", List::Focale, "1|5", -1, "x", "1x|5", -1, true},
    {"WholeEntryTypedLeavesCaret", List::Ouverture, "F/5,[6]", 5, "6", "F/5,6|", 5, false},
    {"EmptyFieldCompletes", List::Ouverture, "|", -1, "f", "f[/1]", 0, true},
    {"NonAsciiNeverMatches", List::Focale, "|", -1, "\xc3\xa9", "\xc3\xa9|", -1, true},
};

class Typing : public testing::TestWithParam<TypedCase> {};

TEST_P(Typing, FollowsTheCompletionRule) {
  const TypedCase& c = GetParam();
  const TypedResult r = TypeCharacter(ListEntries(c.list), Field(c.before, c.indexBefore), c.typed);
  EXPECT_EQ(Shown(r.field), c.after);
  EXPECT_EQ(r.field.index, c.indexAfter);
  EXPECT_EQ(r.changed, c.changed);
}

INSTANTIATE_TEST_SUITE_P(ListCompletion, Typing, testing::ValuesIn(kTyped),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ListCompletion, TypingOverAHighlightWithTheSameTextChangesNothing) {
  // "x" begins no entry, so it replaces the highlighted "x": same text, selection kept.
  const TypedResult r = TypeCharacter({"a"}, Field("[x]", 0), "x");
  EXPECT_EQ(Shown(r.field), "x|");
  EXPECT_EQ(r.field.index, 0);
  EXPECT_FALSE(r.changed);
}

TEST(ListCompletion, SelectionOutsideTheTextIsClamped) {
  ListField f = Field("50 mm|", 11);
  f.selectionStart = 40;
  f.selectionEnd = 99;
  EXPECT_EQ(Shown(TypeCharacter(ListEntries(List::Focale), f, "x").field), "50 mmx|");
}

TEST(ListCompletion, BackspaceAlwaysDropsTheSelection) {
  const struct {
    const char* before;
    const char* after;
  } kCases[] = {
      {"1[0 mm]", "1|"},     // the highlight goes
      {"75|", "7|"},         // else the character before the caret
      {"|", "|"},            // an empty field stays empty
      {"|5", "|5"},          // nothing before the caret
      {"a\xc3\xa9|", "a|"},  // a whole UTF-8 character
      {"F/5,6|", "F/5,|"},   // a complete entry's text too
  };
  for (const auto& c : kCases) {
    const ListField f = EraseBackward(Field(c.before, 5));
    EXPECT_EQ(Shown(f), c.after) << c.before;
    EXPECT_EQ(f.index, -1) << c.before;
  }
}

}  // namespace
}  // namespace calvora
