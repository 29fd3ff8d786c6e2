// The planning tools' camera, from the lists' fixed entries.
#include "calc/planning/camera.h"

#include <cstddef>
#include <span>
#include <stdexcept>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/tables.h"

namespace calvora {

namespace {

// The fixed format entry `index`; std::out_of_range for an entry without fixed sides.
const FormatEntry& FixedFormat(int index) {
  const std::span<const FormatEntry> formats = FixedFormatEntries();
  // The list entry that takes typed sides lies past the fixed ones, so its index is refused here.
  if (index < 0 || static_cast<std::size_t>(index) >= formats.size()) {
    throw std::out_of_range("no fixed format entry");
  }
  return formats[static_cast<std::size_t>(index)];
}

// Tries each rule that carries its own data, and falls through to the one based on the diagonal.
// Faults are left to MakeCamera.
Extended CircleBy(const CircleRule& rule, const FormatChoice& format) {
  if (const auto* imposed = std::get_if<Imposed>(&rule)) return imposed->c;
  if (const auto* print = std::get_if<FromPrint>(&rule)) {
    return PrintCircle(LongSideOf(format), *print);
  }
  if (const auto* pixels = std::get_if<FromPixels>(&rule)) {
    return PixelCircle(LongSideOf(format), *pixels);
  }
  // The 24 x 36 format's own diagonal cancels out, which leaves 0.03 mm; a diagonal twice as long
  // gives 0.06 mm.
  return ComputedCoC(DiagonalOf(format), DiagonalOf(kIdx2436));
}

}  // namespace

Extended DiagonalOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return Diagonal(sides->larg, sides->haut);
  }
  const FormatEntry& entry = FixedFormat(std::get<int>(format));
  return Diagonal(entry.larg, entry.haut);
}

FormatSides SidesOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) return *sides;
  const FormatEntry& entry = FixedFormat(std::get<int>(format));
  return {entry.larg, entry.haut};
}

Extended LongSideOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return sides->larg < sides->haut ? sides->haut : sides->larg;
  }
  // Unlike typed sides, a table entry is not compared: its larg is taken as the long side, so
  // entries must be stored that way round.
  return FixedFormat(std::get<int>(format)).larg;
}

std::string FormatText(const FormatChoice& format, std::string_view separator) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return FormatGeneral(sides->larg, 4, separator) + " x " +
           FormatGeneral(sides->haut, 4, separator) + " mm";
  }
  // Reads the whole list rather than the fixed entries, and at() throws std::out_of_range for an
  // index outside it.
  return ListEntries(List::Format).at(static_cast<std::size_t>(std::get<int>(format)));
}

int FixedFormatCount() {
  return static_cast<int>(FixedFormatEntries().size());
}

Camera MakeCamera(const FormatChoice& format, Extended F, const CircleRule& rule) {
  Camera camera{F, std::nullopt, format, rule};
  // A fault leaves c empty instead of losing the camera, since focal length and format still serve
  // figures that need no circle. An invalid format index is not a CalcFault and still reaches the
  // caller.
  try {
    camera.c = CircleBy(rule, format);
  } catch (const CalcFault&) {
  }
  return camera;
}

Extended CircleOf(const Camera& camera) {
  // Turning the empty value back into a fault lets a caller's try block stop at the first field
  // that needs the circle.
  if (!camera.c) throw CalcFault{};
  return *camera.c;
}

std::string CircleAndRule(const Camera& camera, std::string_view separator, Language language) {
  // Covers the long side and the wording too, so a fault in either also gives an empty text.
  try {
    return CircleText(CircleOf(camera), camera.rule, LongSideOf(camera.format), separator,
                      language);
  } catch (const CalcFault&) {
    return {};
  }
}

}  // namespace calvora
