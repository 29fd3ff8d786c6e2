// Exiv2's Exif data to plain tags.
#include "photo/reader/exiv2_tags.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <exiv2/exiv2.hpp>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <system_error>

#include "photo/photo_inputs.h"

namespace calvora {

namespace {

// The rules want one value; a few more tell a wrong count without copying a huge one.
constexpr long kValuesKept = 4;

// Exiv2 warns on standard error about what it skips; its exceptions say what matters. It reads
// the ISO media files (HEIF, AVIF, CR3) only when asked to.
void SetUpExiv2() {
  static const bool ready = [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
#ifdef EXV_ENABLE_BMFF
    Exiv2::enableBMFF(true);
#endif
    return true;
  }();
  static_cast<void>(ready);
}

std::string Trimmed(std::string text) {
  const std::size_t end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

TagType TypeOf(Exiv2::TypeId id) {
  return id >= Exiv2::unsignedByte && id <= Exiv2::tiffDouble ? static_cast<TagType>(id)
                                                              : TagType::Undefined;
}

TagNumber NumberAt(const Exiv2::Value& value, long k) {
  if (const auto* u = dynamic_cast<const Exiv2::URationalValue*>(&value)) {
    const Exiv2::URational r = u->value_.at(static_cast<std::size_t>(k));
    return {r.first, r.second};
  }
  if (const auto* s = dynamic_cast<const Exiv2::RationalValue*>(&value)) {
    const Exiv2::Rational r = s->value_.at(static_cast<std::size_t>(k));
    return {r.first, r.second};
  }
  return {value.toLong(k), 1};
}

Tag TagOf(const Exiv2::Exifdatum& datum) {
  Tag tag;
  tag.type = TypeOf(datum.typeId());
  tag.count = static_cast<std::uint64_t>(std::max(datum.count(), 0L));
  const long kept = std::min(datum.count(), kValuesKept);
  for (long k = 0; k < kept; ++k) tag.numbers.push_back(NumberAt(datum.value(), k));
  return tag;
}

PhotoRead Read(Exiv2::Image& image) {
  image.readMetadata();
  PhotoTags tags;
  for (const Exiv2::Exifdatum& datum : image.exifData()) {
    const std::string key = datum.key();
    if (key == "Exif.Image.Make") {
      tags.make = Trimmed(datum.toString());
    } else if (key == "Exif.Image.Model") {
      tags.model = Trimmed(datum.toString());
    } else if (IsTagRead(key)) {
      tags.tags.emplace(key, TagOf(datum));  // the first of a repeated tag
    }
  }
  if (image.pixelWidth() > 0 && image.pixelHeight() > 0) {
    tags.imageSize = PixelSize{image.pixelWidth(), image.pixelHeight()};
  }
  return {std::move(tags)};
}

// Exiv2's errors as the reasons a photographer understands, never its own English. Opening is
// where Exiv2 finds a file's type: an error there that is not the system's means no photo format
// it knows (a text file stops its probes with "corrupted metadata" or "failed to read").
PhotoFailure OpeningFailure(int code) {
  switch (code) {
    case Exiv2::kerDataSourceOpenFailed:
    case Exiv2::kerFileOpenFailed:
    case Exiv2::kerFailedToMapFileForReadWrite:
      return PhotoFailure::CannotOpen;
    default:
      return PhotoFailure::UnknownType;
  }
}

// Reading the metadata of a file whose type is known is where a damaged photo shows: one that
// ends early or breaks its own structure, or whose Exif data does.
PhotoFailure ReadingFailure(int code, bool jpeg) {
  if (OpeningFailure(code) == PhotoFailure::CannotOpen) return PhotoFailure::CannotOpen;
  switch (code) {
    case Exiv2::kerFailedToReadImageData:
    case Exiv2::kerInputDataReadFailed:
    case Exiv2::kerNotAJpeg:
    case Exiv2::kerNotACrwImage:
    case Exiv2::kerNoImageInInputData:
      return jpeg ? PhotoFailure::DamagedJpeg : PhotoFailure::Damaged;
    case Exiv2::kerUnsupportedImageType:
      return PhotoFailure::UnknownType;
    case Exiv2::kerInvalidMalloc:
    case Exiv2::kerMallocFailed:
      return PhotoFailure::MetadataTooBig;
    default:
      return PhotoFailure::DamagedMetadata;
  }
}

template <typename Open>
PhotoRead Guarded(Open open) {
  SetUpExiv2();
  decltype(open()) image;  // the library's own pointer type, named without its deprecated alias
  try {
    image = open();
  } catch (const Exiv2::AnyError& e) {
    return {std::nullopt, OpeningFailure(e.code())};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, PhotoFailure::MetadataTooBig};
  } catch (const std::exception&) {
    return {std::nullopt, PhotoFailure::UnknownType};
  }
  if (!image.get()) return {std::nullopt, PhotoFailure::UnknownType};
  try {
    return Read(*image);
  } catch (const Exiv2::AnyError& e) {
    return {std::nullopt, ReadingFailure(e.code(), image->mimeType() == "image/jpeg")};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, PhotoFailure::MetadataTooBig};
  } catch (const std::exception&) {
    return {std::nullopt, PhotoFailure::DamagedMetadata};
  }
}

// What the file system already tells: Exiv2 would block on a pipe, and says an empty file or a
// folder is corrupted.
std::optional<PhotoFailure> FileFailure(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return PhotoFailure::NotFound;
  if (error) return PhotoFailure::CannotOpen;
  if (!std::filesystem::is_regular_file(status)) return PhotoFailure::NotAFile;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return PhotoFailure::CannotOpen;
  if (size == 0) return PhotoFailure::Empty;
  return std::nullopt;
}

}  // namespace

PhotoRead ReadPhotoFile(const std::string& path) {
  if (const std::optional<PhotoFailure> failure = FileFailure(path))
    return {std::nullopt, *failure};
  return Guarded([&path] { return Exiv2::ImageFactory::open(path, false); });
}

PhotoRead ReadPhotoBytes(const unsigned char* data, std::size_t size) {
  if (size == 0) return {std::nullopt, PhotoFailure::Empty};
  if (size > static_cast<std::size_t>(std::numeric_limits<long>::max())) {
    return {std::nullopt, PhotoFailure::TooBig};
  }
  return Guarded([data, size] { return Exiv2::ImageFactory::open(data, static_cast<long>(size)); });
}

}  // namespace calvora
