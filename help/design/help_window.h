// The help window as designed, shared by the desktop's help window and the page's help dialog:
// its client size at 96 dpi, the height of the panel under the document and the rights notice
// that panel shows. No Qt.
#pragma once

#include <string_view>

#include "text/catalogue.h"

namespace calvora {

inline constexpr int kHelpClientWidth = 711;
inline constexpr int kHelpClientHeight = 674;
inline constexpr int kHelpPanelHeight = 33;

// Names the licence the program is distributed under (the LICENSE file holds its text).
inline constexpr std::string_view kRightsNotice =
    CALVORA_TEXT("help",
                 "Calvora  -  © 2026 les auteurs de Calvora  -  logiciel libre, licence GNU GPL 3 "
                 "ou ultérieure");

}  // namespace calvora
