// Photos read from files by Exiv2, bodies from Lensfun.
#include "photo/reader/native_photos.h"

#include "photo/reader/exiv2_tags.h"
#include "photo/reader/lensfun_bodies.h"

namespace calvora {

namespace {

class NativePhotos : public PhotoSource {
 public:
  PhotoRead Read(const std::string& file) const override { return ReadPhotoFile(file); }
  const CameraBodies& Bodies() const override { return bodies_; }

 private:
  LensfunBodies bodies_;
};

}  // namespace

std::unique_ptr<PhotoSource> MakeNativePhotos() {
  return std::make_unique<NativePhotos>();
}

}  // namespace calvora
