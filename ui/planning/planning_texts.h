// The Planification window's own French texts, those the page does not share (commands/
// planning_words.h holds the shared ones), each written once here and translated through the
// catalogue (context "planning").
#pragma once

#include "text/catalogue.h"

namespace calvora::planning_texts {

inline constexpr char kWindowTitle[] = CALVORA_TEXT("planning", "Planification");
// The main window's context menu.
inline constexpr char kOpenEntry[] = CALVORA_TEXT("planning", "Planification…");
inline constexpr char kHelpEntry[] = CALVORA_TEXT("planning", "Aide");
// The tools' tab bar, for screen readers.
inline constexpr char kToolsName[] = CALVORA_TEXT("planning", "Outils de planification");
// Showing or folding the chart's table of figures.
inline constexpr char kShowValues[] = CALVORA_TEXT("planning", "Afficher les valeurs du graphique");
inline constexpr char kHideValues[] = CALVORA_TEXT("planning", "Masquer les valeurs du graphique");
// A results cell left empty: the figure cannot be computed there.
inline constexpr char kNoValue[] = CALVORA_TEXT("planning", "non calculable");

}  // namespace calvora::planning_texts
