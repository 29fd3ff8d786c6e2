// A photo's row read back from the figures beside its texts.
#include "commands/photo_shot.h"

#include <optional>
#include <string_view>

namespace calvora {

namespace {

// The figure of `field` in row `row`, when the row has one there.
const Figure* FigureOf(const Report& report, std::size_t row, std::string_view field) {
  if (row >= report.figures.size() || row >= report.rows.size()) return nullptr;
  for (std::size_t k = 0; k < report.fields.size() && k < report.figures[row].size(); ++k) {
    if (report.fields[k] == field && !report.rows[row][k].empty()) return &report.figures[row][k];
  }
  return nullptr;
}

std::optional<Extended> NumberOf(const Report& report, std::size_t row, std::string_view field) {
  const Figure* figure = FigureOf(report, row, field);
  if (figure == nullptr || figure->kind != Figure::Kind::Number) return std::nullopt;
  return figure->value;
}

}  // namespace

ShotValues ShotOfRow(const Report& report, std::size_t row) {
  ShotValues shot;
  shot.larg = NumberOf(report, row, "Largeur");
  shot.haut = NumberOf(report, row, "Hauteur");
  if (!shot.larg || !shot.haut) shot.larg = shot.haut = std::nullopt;
  shot.focal = NumberOf(report, row, "Focale");
  shot.aperture = NumberOf(report, row, "N");
  if (const Figure* s = FigureOf(report, row, "Distance")) {
    if (s->kind == Figure::Kind::Length) shot.distance = s->value;
    shot.infinite = s->kind == Figure::Kind::Infinite;
  }
  return shot;
}

}  // namespace calvora
