// Photos that tests, fuzz seeds and benchmarks make for themselves: a JPEG or a TIFF of any size
// in pixels with no real picture, then tags written into it by Exiv2. Nothing is downloaded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calvora::testing {

struct TagSetting {
  std::string key;    // "Exif.Photo.FNumber"
  std::string type;   // Exiv2's name of the type: "Rational", "Short", "Ascii"...
  std::string value;  // as Exiv2 reads it: "71/10", "50", "NIKON CORPORATION"
};

// Each writer throws on failure and gives the photo `tags`, written by Exiv2 (none: no Exif).
// A JPEG whose frame header says `width` x `height` pixels, followed by a few bytes of scan.
void WriteJpeg(const std::string& path, int width, int height,
               const std::vector<TagSetting>& tags = {});
// An uncompressed grey TIFF of `width` x `height` pixels whose strip holds `dataBytes` bytes
// (a raw file's size without its cost to make).
void WriteTiff(const std::string& path, int width, int height, std::size_t dataBytes,
               const std::vector<TagSetting>& tags = {});

// A Nikon D750's shot, a body Lensfun knows: 50 mm at F/7,1, focused at 3 m.
inline const std::vector<TagSetting> kD750Shot = {
    {"Exif.Image.Make", "Ascii", "NIKON CORPORATION"}, {"Exif.Image.Model", "Ascii", "NIKON D750"},
    {"Exif.Photo.FocalLength", "Rational", "50/1"},    {"Exif.Photo.FNumber", "Rational", "71/10"},
    {"Exif.Photo.SubjectDistance", "Rational", "3/1"},
};

}  // namespace calvora::testing
