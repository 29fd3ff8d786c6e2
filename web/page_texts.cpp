// The page's own texts, by key.
#include "web/page_texts.h"

#include "text/catalogue.h"

namespace calvora {
namespace {

// PageTextsIn looks up each French text in the catalogue's "page" context, so the wording here has
// to match the catalogue's entry, and a change to one goes with the other. Keys must stay unique,
// since a repeated key would overwrite the earlier text in the object given to the page. The marks
// %1 and %2 leave that function unfilled: in "notAChoice", %1 stands for the rejected choice and
// %2 for the field, so a translation may reorder them but must keep both.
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
    // The planning part's own words, beside those it shares with the desktop.
    {"unitsLabel", CALVORA_TEXT("page", "Distances en")},
    {"unitsHint", CALVORA_TEXT("page", "Les distances lues et écrites, en mètres ou en pieds.")},
    {"copied", CALVORA_TEXT("page", "Copié.")},
    {"nothingCopied", CALVORA_TEXT("page", "Rien à copier.")},
    {"copyRefused", CALVORA_TEXT("page", "Le navigateur n'a pas permis de copier.")},
    {"card", CALVORA_TEXT("page", "Carte 85 × 55 mm pliée")},
    {"print", CALVORA_TEXT("page", "Imprimer")},
    {"nothingPrinted", CALVORA_TEXT("page", "Rien à imprimer.")},
    {"chartUnreadable", CALVORA_TEXT("page", "Graphique illisible")},
    {"copyLink", CALVORA_TEXT("page", "Copier le lien")},
    {"linkCopied", CALVORA_TEXT("page", "Lien copié : il rouvre ces réglages.")},
    {"linkRefused",
     CALVORA_TEXT("page",
                  "Le navigateur n'a pas permis de copier ; le lien est dans la barre d'adresse.")},
    {"linkProblems", CALVORA_TEXT("page", "Ce lien n'a pas pu tout rouvrir : %1.")},
    {"otherVersion", CALVORA_TEXT("page", "le lien vient d'une autre version de la page (%1)")},
    {"unknownSetting", CALVORA_TEXT("page", "le réglage « %1 » est inconnu")},
    {"noVersion", CALVORA_TEXT("page", "le lien ne dit pas sa version")},
    {"unknownField", CALVORA_TEXT("page", "le champ « %1 » n'existe pas sur cette page")},
    {"notAChoice", CALVORA_TEXT("page", "« %1 » n'est pas un choix du champ « %2 »")},
    {"unknownTool", CALVORA_TEXT("page", "l'outil « %1 » n'existe pas sur cette page")},
    {"calcNotRestored",
     CALVORA_TEXT("page", "des réglages du calculateur n'ont pas pu être repris tels quels")},
};

}  // namespace

// The span views kTexts without copying it, and stays valid for the whole run because the array
// has static storage. Its length comes from the array, so a row added above reaches the page with
// no count to update.
std::span<const PageText> PageTexts() {
  return kTexts;
}

}  // namespace calvora
