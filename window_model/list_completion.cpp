// The completion of typed text in a list's field, and Backspace there.
#include "window_model/list_completion.h"

#include <algorithm>

namespace calvora {
namespace {

// Works out a list field's next text, highlight and selected entry from its present state and one
// key, without touching a control. TypeCharacter searches the entries for a completion, while
// EraseBackward only deletes. Both pass the given positions through Sane first and return a new
// field, so the caller holds the state between keys.
char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The entries are plain ASCII, so folding ASCII letters is the whole case rule; a non-ASCII
// byte only ever matches itself.
bool StartsWithFolded(std::string_view entry, std::string_view prefix) {
  return entry.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), entry.begin(),
                    [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

// A field's selection kept inside its text and in order, whatever the caller passed.
ListField Sane(ListField field) {
  // The end is clamped first because the start is then held to it: in a 5-byte text, start 9 and
  // end 7 both become 5.
  field.selectionEnd = std::min(field.selectionEnd, field.text.size());
  field.selectionStart = std::min(field.selectionStart, field.selectionEnd);
  return field;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

TypedResult TypeCharacter(const std::vector<std::string>& entries, const ListField& given,
                          std::string_view typed) {
  const ListField field = Sane(given);
  const bool highlighted = field.selectionStart < field.selectionEnd;
  // Without a highlight the caret's place does not count: the character is tried after the whole
  // text.
  const std::string search =
      (highlighted ? field.text.substr(0, field.selectionStart) : field.text) + std::string(typed);
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
    return StartsWithFolded(entry, search);
  });
  TypedResult result;
  if (found == entries.end()) {
    result.field.text = field.text.substr(0, field.selectionStart) + std::string(typed) +
                        field.text.substr(field.selectionEnd);
    result.field.selectionStart = result.field.selectionEnd = field.selectionStart + typed.size();
    // Typing "b" over the highlighted "b" of "ab" leaves the same text, so the old entry stays
    // selected; otherwise the index keeps its default of -1.
    if (result.field.text == field.text) {
      result.field.index = field.index;
      return result;
    }
    result.changed = true;
    return result;
  }
  result.field.index = static_cast<int>(found - entries.begin());
  result.field.text = search + found->substr(search.size());
  result.field.selectionStart = search.size();
  result.field.selectionEnd = result.field.text.size();
  result.changed = result.field.index != field.index;
  return result;
}

ListField EraseBackward(const ListField& given) {
  ListField field = Sane(given);
  if (field.selectionStart == field.selectionEnd && field.selectionStart > 0) {
    do {
      // After "é" (bytes C3 A9) the first step lands on A9 and the second on C3, so the whole
      // letter goes.
      --field.selectionStart;
    } while (field.selectionStart > 0 && IsContinuationByte(field.text[field.selectionStart]));
  }
  field.text.erase(field.selectionStart, field.selectionEnd - field.selectionStart);
  field.selectionEnd = field.selectionStart;
  // With the index cleared, a later completion to the same entry counts as a change in
  // TypeCharacter.
  field.index = -1;
  return field;
}

}  // namespace calvora
