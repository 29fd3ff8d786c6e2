// The planning forms' captions and the chart's description.
#include "commands/planning_words.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace calvora {

std::string ResultsCaption(std::string_view title, std::string_view format, std::string_view focal,
                           std::string_view coc) {
  std::string caption =
      std::string(title) + " : " + std::string(format) + ", focale " + std::string(focal) + " mm";
  if (!coc.empty()) caption += ", cercle de confusion " + std::string(coc) + " mm";
  return caption;
}

std::string ChartValuesCaption(std::string_view caption) {
  return "Limites de netteté : " + std::string(caption);
}

namespace {

std::size_t ColumnOf(const ShownReport& figures, std::string_view field) {
  for (std::size_t k = 0; k < figures.columns.size(); ++k) {
    if (figures.columns[k].field == field) return k;
  }
  return figures.columns.size();
}

}  // namespace

std::string ChartDescription(const ShownReport& figures) {
  const std::size_t n = ColumnOf(figures, "N");
  const std::size_t s = ColumnOf(figures, "Distance");
  const std::size_t h = ColumnOf(figures, "HyperFoc");
  const std::size_t width = figures.columns.size();
  if (figures.rows.empty() || n == width || s == width) return {};
  // Each aperture once, in the order of its first row, with its hyperfocal distance.
  std::vector<std::pair<std::string, std::string>> bands;
  for (const std::vector<std::string>& row : figures.rows) {
    bool known = false;
    for (const auto& band : bands) known = known || band.first == row[n];
    if (!known) bands.emplace_back(row[n], h < width ? row[h] : std::string());
  }
  std::string listed;
  for (const auto& [aperture, hyperfocal] : bands) {
    if (!listed.empty()) listed += " ; ";
    listed += "F/" + aperture;
    if (!hyperfocal.empty()) listed += ", hyperfocale " + hyperfocal;
  }
  return "Deux axes logarithmiques : en abscisse la distance de mise au point, de " +
         figures.rows.front()[s] + " à " + figures.rows.back()[s] +
         ", en ordonnée les limites de netteté. Une bande colorée par ouverture va de la limite "
         "proche à la limite éloignée : " +
         listed + ". Le tableau qui suit le graphique en donne les valeurs.";
}

}  // namespace calvora
