// The help window as designed, shared by the desktop's help window and the page's help dialog:
// its title, its client size at 96 dpi, the height of the panel under the document, the rights
// notice that panel shows, and what it says when the document cannot be had. No Qt.
#pragma once

#include <string_view>

#include "text/catalogue.h"

namespace calvora {

inline constexpr std::string_view kHelpTitle = CALVORA_TEXT("help", "Aide");
// The program's resources that hold the help document in French and in English.
inline constexpr std::string_view kHelpResource = "Aide";
inline constexpr std::string_view kEnglishHelpResource = "Help";

constexpr std::string_view HelpResourceOf(Language language) {
  return language == Language::English ? kEnglishHelpResource : kHelpResource;
}

inline constexpr int kHelpClientWidth = 711;
inline constexpr int kHelpClientHeight = 674;
inline constexpr int kHelpPanelHeight = 33;

// Names the licence the program is distributed under (the LICENSE file holds its text).
inline constexpr std::string_view kRightsNotice =
    CALVORA_TEXT("help",
                 "Calvora  -  © 2026 les auteurs de Calvora  -  logiciel libre, licence GNU GPL 3 "
                 "ou ultérieure");

// What the window says when its document is missing (%1: the resource's name) or is neither
// rich nor plain text. No full stop: the error box adds it.
inline constexpr std::string_view kMissingDocument =
    CALVORA_TEXT("errors", "Ressource %1 non trouvée");
inline constexpr std::string_view kUnreadableDocument =
    CALVORA_TEXT("errors", "Erreur au chargement du flux");

}  // namespace calvora
