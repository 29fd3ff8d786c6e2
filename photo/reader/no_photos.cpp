// A build without Exiv2 and Lensfun (libc++): every photo is refused with the reason.
#include <optional>
#include <string>
#include <string_view>

#include "photo/reader/native_photos.h"

namespace calvora {

namespace {

class NoBodies : public CameraBodies {
 public:
  std::optional<Extended> CropOfRecorded(std::string_view, std::string_view) const override {
    return std::nullopt;
  }
  std::optional<Extended> CropOfNamed(std::string_view) const override { return std::nullopt; }
};

class NoPhotos : public PhotoSource {
 public:
  PhotoRead Read(const std::string&) const override {
    return {std::nullopt, "cette édition est construite sans Exiv2"};
  }
  const CameraBodies& Bodies() const override { return bodies_; }

 private:
  NoBodies bodies_;
};

}  // namespace

std::unique_ptr<PhotoSource> MakeNativePhotos() {
  return std::make_unique<NoPhotos>();
}

}  // namespace calvora
