// Camera bodies that find none: where no database of bodies is at hand (a build without Lensfun,
// the page before it fetched its table), the rules other than the body's apply.
#pragma once

#include <optional>
#include <string_view>

#include "photo/camera_bodies.h"

namespace calvora {

class NoBodies : public CameraBodies {
 public:
  std::optional<Extended> CropOfRecorded(std::string_view, std::string_view) const override {
    return std::nullopt;
  }
  std::optional<Extended> CropOfNamed(std::string_view) const override { return std::nullopt; }
};

}  // namespace calvora
