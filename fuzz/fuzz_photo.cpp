// libFuzzer target: arbitrary bytes as a photo read by Exiv2, and the same bytes as plain tags,
// both through the rules. Nothing may escape or crash, and every input the rules give is a
// figure in its range.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended/number_reading.h"
#include "photo/photo_inputs.h"
#include "photo/reader/exiv2_tags.h"

namespace {

using calvora::Extended;
using calvora::operator""_ext;

// A body for every make, its crop factor the model read as a number (any value at all).
class AnyBodies : public calvora::CameraBodies {
 public:
  std::optional<Extended> CropOfRecorded(std::string_view make,
                                         std::string_view model) const override {
    if (make.empty()) return std::nullopt;
    return calvora::ReadNumber(model, ".");
  }
  std::optional<Extended> CropOfNamed(std::string_view name) const override {
    return calvora::ReadNumber(name, ".");
  }
};

constexpr std::array<std::string_view, 19> kKeys = {
    "Exif.Photo.FocalLength",           "Exif.Photo.FNumber",
    "Exif.Photo.ApertureValue",         "Exif.Photo.SubjectDistance",
    "Exif.Photo.FocalLengthIn35mmFilm", "Exif.Photo.FocalPlaneXResolution",
    "Exif.Photo.FocalPlaneYResolution", "Exif.Photo.FocalPlaneResolutionUnit",
    "Exif.Photo.PixelXDimension",       "Exif.Photo.PixelYDimension",
    "Exif.CanonSi.SubjectDistance",     "Exif.NikonLd4.FocusDistance",
    "Exif.NikonLd3.FocusDistance",      "Exif.NikonLd2.FocusDistance",
    "Exif.Nikon3.FocusDistance",        "Exif.Nikon1.FocusDistance",
    "Exif.OlympusFi.FocusDistance",     "Exif.Casio2.ObjectDistance",
    "Exif.Casio.ObjectDistance",
};

// Reads the bytes as records: a key, a type, a count, a numerator and a denominator (8 bytes
// each, little-endian); the first bytes' record says the make, model and image size.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int64_t Wide() {
    std::uint64_t value = 0;
    for (int k = 0; k < 8; ++k) value |= std::uint64_t{Byte()} << (8 * k);
    return static_cast<std::int64_t>(value);
  }
  std::string Text() {
    std::string text;
    for (std::uint8_t n = Byte() % 16; n > 0 && More(); --n) text += static_cast<char>(Byte());
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

calvora::PhotoTags PlainTags(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  calvora::PhotoTags tags;
  tags.make = bytes.Text();
  tags.model = bytes.Text();
  if (bytes.Byte() & 1) tags.imageSize = calvora::PixelSize{bytes.Wide(), bytes.Wide()};
  while (bytes.More()) {
    const std::string key(kKeys[bytes.Byte() % kKeys.size()]);
    calvora::Tag tag;
    tag.type = static_cast<calvora::TagType>(bytes.Byte() % 14);
    tag.count = bytes.Byte() % 3;
    for (std::uint64_t k = 0; k < tag.count; ++k)
      tag.numbers.push_back({bytes.Wide(), bytes.Wide()});
    tags.tags[key] = tag;
  }
  return tags;
}

bool Within(const std::optional<Extended>& value, Extended largest) {
  return !value || (*value > 0.0_ext && *value <= largest);
}

void Check(const calvora::PhotoTags& tags) {
  const AnyBodies bodies;
  for (const std::optional<Extended>& named :
       {std::optional<Extended>(), bodies.CropOfNamed(tags.model)}) {
    const calvora::PhotoInputs in = calvora::InputsOf(tags, bodies, named);
    if (!Within(in.focal, 10000.0_ext) || !Within(in.aperture, 1024.0_ext)) std::abort();
    if (in.format && !(in.format->haut > 0.0_ext && in.format->haut <= in.format->larg &&
                       in.format->larg <= 1000.0_ext)) {
      std::abort();
    }
    if (in.distance && !in.distance->infinite && !Within(in.distance->metres, 1.0e6_ext)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const calvora::PhotoRead read = calvora::ReadPhotoBytes(data, size);
  if (read.tags) Check(*read.tags);
  Check(PlainTags(data, size));
  return 0;
}
