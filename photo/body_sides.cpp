/*
 * Turns a body's name into two display strings: the name is looked up first, and one without a
 * format gives nullopt before anything is formatted.
 */
#include "photo/body_sides.h"

#include "calc/extended/number_display.h"

namespace calvora {

std::optional<BodySides> SidesOfBody(const TableBodies& bodies, std::string_view name,
                                     std::string_view separator) {
  const std::optional<PhotoFormat> format = bodies.FormatOfNamed(name);
  if (!format) return std::nullopt;
  return BodySides{FormatGeneral(format->larg, 4, separator),
                   FormatGeneral(format->haut, 4, separator)};
}

}  // namespace calvora
