// The Planification window's own French texts, those the page does not share (commands/
// planning_words.h holds the shared ones), each written once here.
#pragma once

namespace calvora::planning_texts {

inline constexpr char kWindowTitle[] = "Planification";
// The main window's context menu.
inline constexpr char kOpenEntry[] = "Planification…";
inline constexpr char kHelpEntry[] = "Aide";
// The tools' tab bar, for screen readers.
inline constexpr char kToolsName[] = "Outils de planification";
// Showing or folding the chart's table of figures.
inline constexpr char kShowValues[] = "Afficher les valeurs du graphique";
inline constexpr char kHideValues[] = "Masquer les valeurs du graphique";
// A results cell left empty: the figure cannot be computed there.
inline constexpr char kNoValue[] = "non calculable";

}  // namespace calvora::planning_texts
