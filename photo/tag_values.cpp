// Checking a tag's type, count and range.
#include "photo/tag_values.h"

#include <algorithm>

#include "calc/extended/checked_arith.h"

namespace calvora {

namespace {

// Narrows a photo's tag to one usable figure: OneValue picks the number, Quotient divides it and
// InRange bounds it. Bad input gives an empty result and a note in the caller's list, which
// NoteText puts into words.
constexpr std::string_view kStandardGroups[] = {"Exif.Photo.", "Exif.Image."};

}  // namespace

std::string TagName(std::string_view key) {
  for (const std::string_view group : kStandardGroups) {
    if (key.substr(0, group.size()) == group) return std::string(key.substr(group.size()));
  }
  return std::string(key);
}

std::string NoteText(const PhotoNote& note, Language language) {
  return WithValues(Translated(language, "planning", note.sentence), {note.tag});
}

std::optional<TagNumber> OneValue(const PhotoTags& tags, std::string_view key,
                                  std::initializer_list<TagType> types, PhotoNotes& notes) {
  const auto found = tags.tags.find(key);
  if (found == tags.tags.end()) return std::nullopt;
  const Tag& tag = found->second;
  // Both the declared count and the numbers held must be 1, so front() below has an element.
  if (std::find(types.begin(), types.end(), tag.type) == types.end() || tag.count != 1 ||
      tag.numbers.size() != 1) {
    notes.push_back({kUnexpectedType, TagName(key)});
    return std::nullopt;
  }
  return tag.numbers.front();
}

std::optional<Extended> Quotient(TagNumber value, std::string_view key, PhotoNotes& notes) {
  if (value.den == 0) {
    notes.push_back({kOutOfRange, TagName(key)});
    return std::nullopt;
  }
  // Converting before dividing keeps the fraction: 28/10 gives 2.8, not 2.
  return Div(static_cast<Extended>(value.num), static_cast<Extended>(value.den));
}

std::optional<Extended> InRange(std::optional<Extended> value, Extended largest,
                                std::string_view key, PhotoNotes& notes) {
  // An empty value passes without a note, so a zero den refused by Quotient is noted once.
  if (!value) return std::nullopt;
  // NaN fails both comparisons and falls through to the note.
  if (*value > 0.0_ext && *value <= largest) return value;
  notes.push_back({kOutOfRange, TagName(key)});
  return std::nullopt;
}

}  // namespace calvora
