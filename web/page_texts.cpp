// The page's own texts, by key.
#include "web/page_texts.h"

#include "text/catalogue.h"

namespace calvora {
namespace {

constexpr PageText kTexts[] = {
    {"description",
     CALVORA_TEXT("page",
                  "Calvora : profondeur de champ, hyperfocale, zone de netteté et champ "
                  "objet.")},
    {"appName", CALVORA_TEXT("page", "Calvora : profondeur de champ")},
    {"appDescription",
     CALVORA_TEXT("page", "Profondeur de champ, hyperfocale, zone de netteté et champ objet.")},
    {"needsScripts", CALVORA_TEXT("page", "Calvora a besoin de JavaScript et de WebAssembly.")},
    {"failed", CALVORA_TEXT("page", "Calvora n'a pas pu démarrer : %1")},
    {"planning", CALVORA_TEXT("page", "Planification")},
    {"close", CALVORA_TEXT("page", "Fermer")},
    {"showList", CALVORA_TEXT("page", "%1 : afficher la liste")},
    {"language", CALVORA_TEXT("page", "Langue")},
    {"french", CALVORA_TEXT("page", "Français")},
    {"english", CALVORA_TEXT("page", "Anglais")},
};

}  // namespace

std::span<const PageText> PageTexts() {
  return kTexts;
}

}  // namespace calvora
