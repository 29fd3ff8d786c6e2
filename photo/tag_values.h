// One number of a photo's tag, checked as the rules need it: the type the tag is defined with
// and a single value; anything else is bad input, noted in French and treated as missing.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "photo/photo_tags.h"
#include "text/catalogue.h"
#include "text/language.h"

namespace calvora {

// A note on what was ignored or is missing: a French sentence of the catalogue ("planning"), in
// which "%1" stands for the tag it names.
struct PhotoNote {
  std::string_view sentence;
  std::string tag = {};
  bool operator==(const PhotoNote&) const = default;
};
// In the order the rules met them.
using PhotoNotes = std::vector<PhotoNote>;

// The note in `language`: "FNumber : valeur hors limites, ignorée."
std::string NoteText(const PhotoNote& note, Language language = Language::French);

// The notes on one tag that several rules give.
inline constexpr std::string_view kOutOfRange =
    CALVORA_TEXT("planning", "%1 : valeur hors limites, ignorée.");
inline constexpr std::string_view kUnexpectedType =
    CALVORA_TEXT("planning", "%1 : type ou nombre de valeurs inattendu, ignoré.");

// The name of `key` in the notes: "FNumber" for a standard tag, the whole key for a maker's.
std::string TagName(std::string_view key);

// The one value of the tag `key`, when it has one of `types` and a count of 1; empty when the
// photo lacks it, and also, with a note, when its type or count is another.
std::optional<TagNumber> OneValue(const PhotoTags& tags, std::string_view key,
                                  std::initializer_list<TagType> types, PhotoNotes& notes);

// num / den; empty, with a note, when den is 0.
std::optional<Extended> Quotient(TagNumber value, std::string_view key, PhotoNotes& notes);

// `value` when it is a figure above 0 and at most `largest`: else empty, with a note (negative,
// zero, absurdly large or not a number all count as missing).
std::optional<Extended> InRange(std::optional<Extended> value, Extended largest,
                                std::string_view key, PhotoNotes& notes);

}  // namespace calvora
