// A photo's tags as plain data, whoever read them (Exiv2 on the desktop and the console, the
// page's reader in the browser): what the rules of photo_inputs.h turn into inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace calvora {

// The TIFF field types a number tag may hold.
enum class TagType : std::uint16_t {
  Byte = 1,
  Ascii = 2,
  Short = 3,
  Long = 4,
  Rational = 5,
  SByte = 6,
  Undefined = 7,
  SShort = 8,
  SLong = 9,
  SRational = 10,
  Float = 11,
  Double = 12,
};

// One value of a number tag: an integer has den 1; a rational keeps its terms as recorded, so that
// 0/1 (unknown) and the all-ones numerator (infinity) can be told apart from figures.
struct TagNumber {
  std::int64_t num = 0, den = 1;
};

struct Tag {
  TagType type = TagType::Undefined;
  std::uint64_t count = 0;         // as recorded
  std::vector<TagNumber> numbers;  // the first few values (a reader may keep fewer than count)
};

struct PixelSize {
  std::int64_t width = 0, height = 0;
};

struct PhotoTags {
  std::string make, model;  // as recorded, trailing blanks and NULs removed
  // By Exiv2's key: "Exif.Photo.FNumber", "Exif.NikonLd3.FocusDistance".
  std::map<std::string, Tag, std::less<>> tags;
  std::optional<PixelSize> imageSize;  // the image's own size (JPEG frame, TIFF image), if known
};

}  // namespace calvora
