// Why a photo could not be read: one of Calvora's own reasons, chosen by the reader (Exiv2's on
// the desktop and the console, the page's in the browser) and worded where it is shown, so that
// no library's message reaches the screen and each reason is written once in the catalogue.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/language.h"

namespace calvora {

enum class PhotoFailure {
  NotFound,         // no file of that name
  NotAFile,         // a folder, a device, a pipe
  CannotOpen,       // the system refuses to open or read it
  Empty,            // no byte at all
  TooBig,           // beyond what the reader can address
  UnknownType,      // no photo format the reader knows
  DamagedJpeg,      // a JPEG that ends or breaks before its image
  Damaged,          // another photo that ends or breaks early
  DamagedMetadata,  // its Exif data cannot be read
  MetadataTooBig,   // its Exif data claims more than can be held
  WithoutExiv2,     // this build reads no photo
  NoReader,         // the front end gave no reader
};
// How many reasons there are, NoReader the last.
inline constexpr std::size_t kPhotoFailureCount =
    static_cast<std::size_t>(PhotoFailure::NoReader) + 1;

// The reason in `language`, as the Photo tool's row says it after "Photo illisible : ":
// PhotoFailure::Empty -> "fichier vide", "empty file".
std::string FailureText(PhotoFailure failure, Language language);

// The reason the page's reader names ("empty", "unknown-type": photo-reader.js); none for a name
// that is no reason.
std::optional<PhotoFailure> FailureNamed(std::string_view name);

}  // namespace calvora
