// The Photo tool's own French texts, each written once here and translated through the
// catalogue (context "planning").
#pragma once

#include "text/catalogue.h"

namespace calvora::photo_texts {

inline constexpr char kContext[] = "planning";

// How photos come to the tool.
inline constexpr char kHint[] = CALVORA_TEXT(
    "planning",
    "Déposer des photos sur l'une des fenêtres de Calvora, les ouvrir avec Calvora ou les "
    "ajouter ici : une ligne par photo.");
inline constexpr char kAdd[] = CALVORA_TEXT("planning", "Ajouter des photos…");
inline constexpr char kAddTitle[] = CALVORA_TEXT("planning", "Photos à lire");
inline constexpr char kClear[] = CALVORA_TEXT("planning", "Vider la liste");
inline constexpr char kApply[] = CALVORA_TEXT("planning", "Reporter dans le calculateur");
inline constexpr char kApplyAbout[] = CALVORA_TEXT(
    "planning",
    "Règle le format, la focale, l'ouverture et la distance du calculateur d'après la photo "
    "choisie.");
// The photos' table and what the calculator took, for screen readers.
inline constexpr char kTableName[] = CALVORA_TEXT("planning", "Photos lues");
inline constexpr char kSaidName[] = CALVORA_TEXT("planning", "Reporté dans le calculateur");
// The photo command's warning field, a column of its own here.
inline constexpr char kWarningHeading[] = CALVORA_TEXT("planning", "Avertissement");
// After the button: the photo the calculator now shows.
inline constexpr char kApplied[] = CALVORA_TEXT("planning", "Reporté dans le calculateur : %1.");

}  // namespace calvora::photo_texts
