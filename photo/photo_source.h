// What a front end reads photos with: a file's tags or why it could not be read, and the camera
// bodies the rules look up. The console and the desktop read with Exiv2 and Lensfun
// (photo/reader/); the page brings its own.
#pragma once

#include <optional>
#include <string>

#include "photo/camera_bodies.h"
#include "photo/photo_failure.h"
#include "photo/photo_tags.h"

namespace calvora {

struct PhotoRead {
  std::optional<PhotoTags> tags;
  PhotoFailure failure = PhotoFailure::UnknownType;  // when there are no tags: why
};

class PhotoSource {
 public:
  virtual ~PhotoSource() = default;
  virtual PhotoRead Read(const std::string& file) const = 0;
  virtual const CameraBodies& Bodies() const = 0;
};

}  // namespace calvora
