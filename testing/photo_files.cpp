// Writing test photos.
#include "testing/photo_files.h"

#include <cstdint>
#include <exiv2/exiv2.hpp>
#include <fstream>
#include <stdexcept>

namespace calvora::testing {

namespace {

// High byte first, as JPEG stores its numbers: 4016 becomes 0F B0. Only the low 16 bits are kept,
// so a JPEG side must not exceed 65535.
void Big16(std::string& out, int value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

void Little(std::string& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// Writes the tags into the photo at `path` with Exiv2's API.
void SetTags(const std::string& path, const std::vector<TagSetting>& tags) {
  const auto image = Exiv2::ImageFactory::open(path);
  image->readMetadata();
  Exiv2::ExifData& exif = image->exifData();
  for (const TagSetting& tag : tags) {
    const Exiv2::TypeId type = Exiv2::TypeInfo::typeId(tag.type);
    if (type == Exiv2::invalidTypeId) throw std::runtime_error("no type " + tag.type);
    const auto value = Exiv2::Value::create(type);
    if (value->read(tag.value) != 0) throw std::runtime_error("cannot read " + tag.value);
    const Exiv2::ExifKey key(tag.key);
    // Exiv2 adds without looking for duplicates, so the old entry goes first; a key listed twice
    // in `tags` keeps its last value.
    const auto old = exif.findKey(key);
    if (old != exif.end()) exif.erase(old);
    exif.add(key, value.get());
  }
  // Until this call the tags exist only in memory: a throw above leaves the file as it was.
  image->writeMetadata();
}

// The photo's bytes, then its tags.
void Save(const std::string& path, const std::string& bytes, const std::vector<TagSetting>& tags) {
  {
    // The inner block closes the stream, so that the bytes are flushed before Exiv2 opens the same
    // path.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  if (!tags.empty()) SetTags(path, tags);
}

}  // namespace

void WriteJpeg(const std::string& path, int width, int height,
               const std::vector<TagSetting>& tags) {
  std::string jpeg = "\xFF\xD8";  // start of image
  jpeg += "\xFF\xC0";             // baseline frame: 8 bits, height, width, 3 components
  // The segment's length counts its own 2 bytes: 2 + 1 + 2 + 2 + 1 + 3 x 3 = 17.
  Big16(jpeg, 17);
  jpeg += '\x08';
  Big16(jpeg, height);
  Big16(jpeg, width);
  jpeg += '\x03';
  for (char id = 1; id <= 3; ++id) jpeg += std::string{id, '\x11', '\x00'};
  jpeg += "\xFF\xDA";  // start of scan
  Big16(jpeg, 12);
  jpeg += '\x03';
  for (char id = 1; id <= 3; ++id) jpeg += std::string{id, '\x00'};
  // The explicit length keeps the leading NUL. Three bytes complete the scan header's 12 (2 + 1 +
  // 3 x 2 + 3); the rest is scan data.
  jpeg += std::string("\x00\x3F\x00\x12\x34\x56", 6);
  jpeg += "\xFF\xD9";  // end of image
  Save(path, jpeg, tags);
}

void WriteTiff(const std::string& path, int width, int height, std::size_t dataBytes,
               const std::vector<TagSetting>& tags) {
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t value;
  };
  constexpr std::uint16_t kShort = 3, kLong = 4;
  // The strip starts right behind the directory: 8 + 2 + 9 x 12 + 4 = 122. A new entry must raise
  // kCount and keep the tags ascending, as TIFF requires.
  constexpr std::uint32_t kCount = 9, kData = 8 + 2 + kCount * 12 + 4;
  const Entry entries[kCount] = {
      {256, kLong, static_cast<std::uint32_t>(width)},
      {257, kLong, static_cast<std::uint32_t>(height)},
      {258, kShort, 8},
      {259, kShort, 1},  // no compression
      {262, kShort, 1},  // black is zero
      {273, kLong, kData},
      {277, kShort, 1},
      {278, kLong, static_cast<std::uint32_t>(height)},
      {279, kLong, static_cast<std::uint32_t>(dataBytes)},
  };
  std::string tiff = "II*";
  tiff += '\0';
  Little(tiff, 8, 4);
  Little(tiff, kCount, 2);
  for (const Entry& e : entries) {
    Little(tiff, e.tag, 2);
    Little(tiff, e.type, 2);
    Little(tiff, 1, 4);
    // Low byte first puts a Short in the field's leading two bytes, where TIFF wants it: 8 gives
    // 08 00 00 00.
    Little(tiff, e.value, 4);
  }
  Little(tiff, 0, 4);  // no next directory
  tiff.append(dataBytes, '\x40');
  Save(path, tiff, tags);
}

}  // namespace calvora::testing
