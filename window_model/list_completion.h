// The automatic completion of a character typed into a list's field (the list closed), written
// once without a toolkit so that every front end applies the same rule. Texts are UTF-8;
// positions count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

struct ListField {
  std::string text;
  int index = -1;  // the selected entry, -1 when none
  // The highlighted part is [selectionStart, selectionEnd); without one both are the caret.
  std::size_t selectionStart = 0;
  std::size_t selectionEnd = 0;
};

struct TypedResult {
  ListField field;
  bool changed = false;  // the list raises its change event once
};

// One typed character (not Backspace, Tab or Escape). The search text is the text before the
// highlight, or the whole text without one, followed by the character; the first entry that
// begins with it, letters compared without regard to case, becomes the selection and the
// field shows the search text and the rest of the entry, that rest highlighted (a change only
// when the selection moved). Without such an entry the character replaces the highlight, or
// goes in at the caret, as ordinary typing and leaves no selection (a change when the text
// changed).
// In "Focale" showing "50 mm" highlighted whole: "1" -> "10 mm", "0 mm" highlighted, change;
// "0" -> "10 mm", " mm" highlighted, no change; "0" -> "100 mm", change. From "7 mm" with " mm"
// highlighted, "5" -> "75", no selection, change.
TypedResult TypeCharacter(const std::vector<std::string>& entries, const ListField& field,
                          std::string_view typed);

// Backspace: deletes the highlight, or else the character before the caret, and leaves no
// selection; always a change, even in an empty field.
ListField EraseBackward(const ListField& field);

}  // namespace calvora
