// A build without Exiv2 and Lensfun (libc++): every photo is refused with the reason.
#include <optional>
#include <string>

#include "photo/no_bodies.h"
#include "photo/reader/native_photos.h"

namespace calvora {

namespace {

class NoPhotos : public PhotoSource {
 public:
  PhotoRead Read(const std::string&) const override {
    return {std::nullopt, PhotoFailure::WithoutExiv2};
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
