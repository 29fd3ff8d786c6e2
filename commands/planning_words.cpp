// The planning forms' captions and the chart's description.
#include "commands/planning_words.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace calvora {

// Composes captions and a description from French patterns that are translated first and filled
// afterwards, so a translation may place the values in another order. The title is translated too,
// while format, focal length and circle are inserted as given. An empty `coc` selects the pattern
// without %4. ChartDescription works on the cells' shown texts and finds its columns by field
// name.
std::string ResultsCaption(std::string_view title, std::string_view format, std::string_view focal,
                           std::string_view coc, Language language) {
  const std::string_view pattern =
      coc.empty() ? CALVORA_TEXT("planning", "%1 : %2, focale %3 mm")
                  : CALVORA_TEXT("planning", "%1 : %2, focale %3 mm, cercle de confusion %4 mm");
  return WithValues(PlanningWord(pattern, language),
                    {PlanningWord(title, language), format, focal, coc});
}

std::string ChartValuesCaption(std::string_view caption, Language language) {
  return WithValues(PlanningWord(CALVORA_TEXT("planning", "Limites de netteté : %1"), language),
                    {caption});
}

namespace {

// Gives the number of columns when the field is absent, which the caller compares with `width`.
std::size_t ColumnOf(const ShownReport& figures, std::string_view field) {
  for (std::size_t k = 0; k < figures.columns.size(); ++k) {
    if (figures.columns[k].field == field) return k;
  }
  return figures.columns.size();
}

}  // namespace

std::string ChartDescription(const ShownReport& figures, Language language) {
  const std::size_t n = ColumnOf(figures, "N");
  const std::size_t s = ColumnOf(figures, "Distance");
  const std::size_t h = ColumnOf(figures, "HyperFoc");
  const std::size_t width = figures.columns.size();
  // N and Distance are indispensable; without HyperFoc the bands are listed by aperture alone.
  if (figures.rows.empty() || n == width || s == width) return {};
  // Each aperture once, in the order of its first row, with its hyperfocal distance.
  std::vector<std::pair<std::string, std::string>> bands;
  for (const std::vector<std::string>& row : figures.rows) {
    bool known = false;
    // Apertures are compared by their shown text: four rows for 8, 8, 16, 16 make two bands.
    for (const auto& band : bands) known = known || band.first == row[n];
    if (!known) bands.emplace_back(row[n], h < width ? row[h] : std::string());
  }
  std::string listed;
  for (const auto& [aperture, hyperfocal] : bands) {
    const std::string band =
        hyperfocal.empty()
            ? "F/" + aperture
            : WithValues(PlanningWord(CALVORA_TEXT("planning", "F/%1, hyperfocale %2"), language),
                         {aperture, hyperfocal});
    // Folds the list two by two: F/8 and F/16 are joined first, then that text with the next band.
    listed = listed.empty() ? band : WithValues(PlanningWord(kAndThen, language), {listed, band});
  }
  // The range is taken from the first and last rows, not from a computed minimum and maximum, so
  // it follows the rows' order.
  return WithValues(
      PlanningWord(
          CALVORA_TEXT("planning",
                       "Deux axes logarithmiques : en abscisse la distance de mise au point, de "
                       "%1 à %2, en ordonnée les limites de netteté. Une bande colorée par "
                       "ouverture va de la limite proche à la limite éloignée : %3. Le tableau "
                       "qui suit le graphique en donne les valeurs."),
          language),
      {figures.rows.front()[s], figures.rows.back()[s], listed});
}

}  // namespace calvora
