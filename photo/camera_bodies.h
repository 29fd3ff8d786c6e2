// Where the rules find a camera body's crop factor: a database of bodies (Lensfun on the desktop
// and the console, a table extracted from it for the page) behind a small interface.
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended/extended.h"

namespace calvora {

class CameraBodies {
 public:
  virtual ~CameraBodies() = default;
  // The crop factor of the body a photo records by its Make and Model tags, as recorded.
  virtual std::optional<Extended> CropOfRecorded(std::string_view make,
                                                 std::string_view model) const = 0;
  // The crop factor of the body a person names "MAKE MODEL" ("Nikon D750", "Canon EOS 5D Mark
  // III"): blanks and letter case do not matter.
  virtual std::optional<Extended> CropOfNamed(std::string_view name) const = 0;
};

}  // namespace calvora
