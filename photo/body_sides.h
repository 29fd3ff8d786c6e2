// The sides a camera body chosen by name writes in the planning camera's fields, on the page and
// in the Planification window alike: its format (TableBodies::FormatOfNamed) to 4 significant
// digits, as the Photo tool writes a photo's sides in the calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "photo/table_bodies.h"

namespace calvora {

struct BodySides {
  std::string larg, haut;  // mm, the long side first
};

std::optional<BodySides> SidesOfBody(const TableBodies& bodies, std::string_view name,
                                     std::string_view separator);

}  // namespace calvora
