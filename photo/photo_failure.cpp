// The readers' reasons, each with the name the page gives it and its French sentence.
#include "photo/photo_failure.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "text/catalogue.h"

namespace calvora {

namespace {

// `name` is the fixed identifier FailureNamed searches for; `sentence` is both the French text and
// the key under which its translation is looked up.
struct Reason {
  PhotoFailure failure;
  std::string_view name, sentence;
};

// Entries must stand in the order of the enum, because FailureText uses the enum value as the
// index. A new reason needs its entry at the same position.
constexpr Reason kReasons[] = {
    {PhotoFailure::NotFound, "not-found", CALVORA_TEXT("planning", "fichier introuvable")},
    {PhotoFailure::NotAFile, "not-a-file", CALVORA_TEXT("planning", "ce n'est pas un fichier")},
    {PhotoFailure::CannotOpen, "cannot-open",
     CALVORA_TEXT("planning", "fichier impossible à ouvrir ou à lire")},
    {PhotoFailure::Empty, "empty", CALVORA_TEXT("planning", "fichier vide")},
    {PhotoFailure::TooBig, "too-big", CALVORA_TEXT("planning", "fichier trop grand")},
    {PhotoFailure::UnknownType, "unknown-type",
     CALVORA_TEXT("planning", "type de fichier inconnu")},
    {PhotoFailure::DamagedJpeg, "damaged-jpeg",
     CALVORA_TEXT("planning", "fichier JPEG incomplet ou endommagé")},
    {PhotoFailure::Damaged, "damaged", CALVORA_TEXT("planning", "fichier incomplet ou endommagé")},
    {PhotoFailure::DamagedMetadata, "damaged-metadata",
     CALVORA_TEXT("planning", "métadonnées endommagées")},
    {PhotoFailure::MetadataTooBig, "metadata-too-big",
     CALVORA_TEXT("planning", "métadonnées trop grandes")},
    {PhotoFailure::WithoutExiv2, "without-exiv2",
     CALVORA_TEXT("planning", "cette édition est construite sans Exiv2")},
    {PhotoFailure::NoReader, "no-reader",
     CALVORA_TEXT("planning", "lecture des photos indisponible")},
};

// Every reason once, in the order of the enum.
static_assert(std::size(kReasons) == kPhotoFailureCount);
// The size check alone would miss two swapped entries, or one repeated in place of another.
// Comparing each entry with its own index makes either a build error instead of a wrong sentence
// at run time.
static_assert([] {
  for (std::size_t k = 0; k < std::size(kReasons); ++k) {
    if (kReasons[k].failure != static_cast<PhotoFailure>(k)) return false;
  }
  return true;
}());

}  // namespace

// `failure` must be one of the enumerators, as it indexes the table directly. The "planning"
// context has to match the one the sentences are marked with.
std::string FailureText(PhotoFailure failure, Language language) {
  return std::string(
      Translated(language, "planning", kReasons[static_cast<std::size_t>(failure)].sentence));
}

// The way back from a name to its reason, which FailureText can then put in the reader's language.
// The match is exact, letter case included; an unknown or empty name gives nullopt.
std::optional<PhotoFailure> FailureNamed(std::string_view name) {
  const auto found = std::find_if(std::begin(kReasons), std::end(kReasons),
                                  [name](const Reason& r) { return r.name == name; });
  if (found == std::end(kReasons)) return std::nullopt;
  return found->failure;
}

}  // namespace calvora
