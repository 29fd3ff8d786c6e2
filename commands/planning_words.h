// The words of the planning forms that are neither an option's nor a report's: the camera's
// legend, its following of the calculator, the chart's alternatives and the results' caption.
// The page and the desktop window both show them.
#pragma once

#include <string>
#include <string_view>

#include "commands/shown_report.h"

namespace calvora {

inline constexpr std::string_view kCameraLegend = "Format, focale et cercle de confusion";
inline constexpr std::string_view kFollowButton = "Reprendre les valeurs du calculateur";
inline constexpr std::string_view kFollowing = "Ces valeurs suivent celles du calculateur.";
inline constexpr std::string_view kNotFollowing =
    "Modifiées ici, ces valeurs ne suivent plus le calculateur.";
inline constexpr std::string_view kChartValues = "Les valeurs du graphique";

// What results were computed for: "Table de profondeur de champ : 24 x 36 mm [35 mm], focale
// 50 mm, cercle de confusion 0,02 mm" (`format` as its list entry or "36 x 24 mm", `coc` empty
// when the circle is not imposed).
std::string ResultsCaption(std::string_view title, std::string_view format, std::string_view focal,
                           std::string_view coc);

// The caption of the chart's table of figures.
std::string ChartValuesCaption(std::string_view caption);

// The chart in words, from its figures (columns N, Distance, HyperFoc...): its axes and each
// band with its hyperfocal distance.
std::string ChartDescription(const ShownReport& figures);

}  // namespace calvora
