// Reading a photo's tags with Exiv2: its metadata only, never its image data, so that a raw file
// of many megabytes costs what its tag directories cost.
#pragma once

#include <cstddef>
#include <string>

#include "photo/photo_source.h"

namespace calvora {

// The tags the rules read (IsTagRead), Make, Model and the image's size; or why the file cannot be
// opened or its metadata cannot be read.
PhotoRead ReadPhotoFile(const std::string& path);
// The same from bytes in memory.
PhotoRead ReadPhotoBytes(const unsigned char* data, std::size_t size);

}  // namespace calvora
