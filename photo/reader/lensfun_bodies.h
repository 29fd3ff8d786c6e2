// The camera bodies of Lensfun's database (Debian's liblensfun-data-v1), loaded at the first
// lookup, and matched by Lensfun.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "photo/camera_bodies.h"

namespace calvora {

class LensfunBodies : public CameraBodies {
 public:
  LensfunBodies();
  ~LensfunBodies() override;
  // Lensfun's own match of a photo's Make and Model (letter case and blanks aside).
  std::optional<Extended> CropOfRecorded(std::string_view make,
                                         std::string_view model) const override;
  // A body whose "maker model" or model, in any of the database's spellings, reads `name`.
  std::optional<Extended> CropOfNamed(std::string_view name) const override;

 private:
  struct Database;
  const Database& Loaded() const;
  mutable std::unique_ptr<Database> database_;
};

}  // namespace calvora
