// The words of the planning forms that are neither an option's nor a report's: the camera's
// legend, its following of the calculator, the chart's alternatives and the results' caption.
// The page and the desktop window both show them, in French or in English (the catalogue's
// context "planning").
#pragma once

#include <string>
#include <string_view>

#include "commands/shown_report.h"
#include "text/catalogue.h"
#include "text/language.h"

namespace calvora {

inline constexpr std::string_view kCameraLegend =
    CALVORA_TEXT("planning", "Format, focale et cercle de confusion");
inline constexpr std::string_view kFollowButton =
    CALVORA_TEXT("planning", "Reprendre les valeurs du calculateur");
inline constexpr std::string_view kFollowing =
    CALVORA_TEXT("planning", "Ces valeurs suivent celles du calculateur.");
inline constexpr std::string_view kNotFollowing =
    CALVORA_TEXT("planning", "Modifiées ici, ces valeurs ne suivent plus le calculateur.");
inline constexpr std::string_view kChartValues =
    CALVORA_TEXT("planning", "Les valeurs du graphique");
// Copying the rows, the printed page's paper, the distances' units.
inline constexpr std::string_view kCopyCsv = CALVORA_TEXT("planning", "Copier en CSV");
inline constexpr std::string_view kPaper = CALVORA_TEXT("planning", "Papier");
inline constexpr std::string_view kA4 = CALVORA_TEXT("planning", "A4");
inline constexpr std::string_view kMetres = CALVORA_TEXT("planning", "mètres");
inline constexpr std::string_view kFeet = CALVORA_TEXT("planning", "pieds");
// One thing said after another in a sentence: "%1 ; %2".
inline constexpr std::string_view kAndThen = CALVORA_TEXT("planning", "%1 ; %2");

// The camera body chosen by its name, with completion, whose crop factor gives the format's sides.
inline constexpr std::string_view kBodyLabel = CALVORA_TEXT("planning", "Appareil");
inline constexpr std::string_view kBodyHint = CALVORA_TEXT(
    "planning",
    "Un boîtier par sa marque et son modèle (« Nikon D750 ») : son facteur de recadrage donne "
    "les côtés du format.");
inline constexpr std::string_view kBodyChosen =
    CALVORA_TEXT("planning", "Format de l'appareil %1 : %2 x %3 mm.");
inline constexpr std::string_view kBodyUnknown =
    CALVORA_TEXT("planning", "« %1 » n'est pas un appareil connu : le format reste le même.");
inline constexpr std::string_view kBodyLoading =
    CALVORA_TEXT("planning", "La liste des appareils se charge…");
inline constexpr std::string_view kBodyUnavailable =
    CALVORA_TEXT("planning", "La liste des appareils n'a pas pu être chargée.");

// One of the texts above, or a command's title or question, in `language`.
inline std::string_view PlanningWord(std::string_view french, Language language) {
  return Translated(language, "planning", french);
}

// What results were computed for: "Table de profondeur de champ : 24 x 36 mm [35 mm], focale
// 50 mm, cercle de confusion 0,02 mm" (`title` in French, `format` as its list entry shows or
// "36 x 24 mm", `coc` empty when the circle is not imposed).
std::string ResultsCaption(std::string_view title, std::string_view format, std::string_view focal,
                           std::string_view coc, Language language = Language::French);

// The caption of the chart's table of figures.
std::string ChartValuesCaption(std::string_view caption, Language language = Language::French);

// The chart in words, from its figures (columns N, Distance, HyperFoc...): its axes and each
// band with its hyperfocal distance.
std::string ChartDescription(const ShownReport& figures, Language language = Language::French);

}  // namespace calvora
