// Photos that tests, fuzz seeds and benchmarks make for themselves: a JPEG or a TIFF of any size
// in pixels with no real picture, then tags written into it by Exiv2. Nothing is downloaded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calvora::testing {

// A JPEG whose frame header says `width` x `height` pixels, followed by a few bytes of scan.
void WriteJpeg(const std::string& path, int width, int height);
// An uncompressed grey TIFF of `width` x `height` pixels whose strip holds `dataBytes` bytes
// (a raw file's size without its cost to make).
void WriteTiff(const std::string& path, int width, int height, std::size_t dataBytes);

struct TagSetting {
  std::string key;    // "Exif.Photo.FNumber"
  std::string type;   // Exiv2's name of the type: "Rational", "Short", "Ascii"...
  std::string value;  // as Exiv2 reads it: "71/10", "50", "NIKON CORPORATION"
};
// Writes the tags into the photo at `path` with Exiv2's API; throws on failure.
void SetTags(const std::string& path, const std::vector<TagSetting>& tags);

}  // namespace calvora::testing
