// calvora-calc's --help and --version pages and its usage, written in French and translated by
// the catalogue.
#include "console/calc_usage.h"

#include <string>
#include <vector>

#include "calc/tables.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Builds calvora-calc's usage, help and version pages as strings for the caller to print, joined
// from translated pieces. The French text of each piece is also its lookup key: Tr searches under
// "console", while names of list entries are searched under "window". CalcHelpText alternates
// fixed prose with IndexedEntries, which numbers the rows of a calculation table. The pieces bring
// their own line breaks, so they must be appended in page order and each has to end where the next
// one starts.
std::string_view Tr(Language language, std::string_view french) {
  return Translated(language, "console", french);
}

// The entries of a list, one a line, each with the index that selects it.
std::string IndexedEntries(Language language, List list, std::string_view lastMeans) {
  // The position in this vector becomes the printed index, so the order must not be changed by
  // sorting or filtering here. An empty list gives an empty text, without lastMeans.
  const std::vector<std::string> entries = ListEntries(list);
  std::string text;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::string index = std::to_string(k);
    // Right-aligns the index on column 22: 7 gets 21 spaces and 14 gets 20, so both names start at
    // column 25. The unsigned subtraction cannot wrap, since a 64-bit index has at most 20 digits.
    text.append(22 - index.size(), ' ').append(index).append("  ");
    // Looked up under "window", so a translation entered only under "console" would not reach
    // these names.
    text.append(Translated(language, "window", entries[k]));
    // The suffix goes before the line break, to stay on the last entry's line. An empty lastMeans
    // is tested first so that no empty key is looked up.
    if (k + 1 == entries.size() && !lastMeans.empty()) text.append(Tr(language, lastMeans));
    text.append("\n");
  }
  return text;
}

// Shared by the usage and the help page. It ends without a line break, which each user supplies:
// CalcUsageText adds one and the help's next piece begins with one.
constexpr std::string_view kUsageLines =
    CALVORA_TEXT("console", R"(usage : calvora-calc [--separator C]
        calvora-calc --inputs)");

}  // namespace

std::string CalcUsageText(Language language) {
  // The lookups return views, which have no + operator, hence the conversions to std::string.
  return std::string(Tr(language, kUsageLines)) + "\n" +
         std::string(Tr(language, CALVORA_TEXT("console", "(calvora-calc --help en dit plus)"))) +
         "\n";
}

std::string CalcHelpText(Language language) {
  std::string text;
  text.append(Tr(language, kUsageLines));
  // The line break straight after the opening parenthesis ends the last usage line; removing it
  // would join the two texts. The default values named here are plain prose, so they must be
  // edited by hand if the defaults change.
  text.append(Tr(language, CALVORA_TEXT("console", R"(
        calvora-calc --help | --version
        calvora-calc table | plan | bracket | chart | blur | equivalent | hyper OPTION...
        calvora-calc photo [OPTION...] FICHIER...

Calcule la profondeur de champ comme la fenêtre de Calvora, sans la fenêtre. Les
entrées partent de leurs valeurs par défaut (24 x 36 mm [35 mm], 50 mm, F/5,6,
distance 10, cercle de confusion calculé). Chaque ligne de l'entrée standard
donne de nouvelles valeurs à certaines entrées, qui les gardent pour les lignes
suivantes ; puis une ligne de résultats est écrite.

Options :
  --separator C  le séparateur décimal de tous les nombres lus et écrits : un
                 caractère, « , » s'il n'est pas donné ; ni un chiffre, ni un
                 signe, ni e, E, ni un blanc
  --help         écrit cette page et s'arrête
  --version      écrit la version et s'arrête

Entrée : des affectations NOM=VALEUR séparées par des tabulations, appliquées de
gauche à droite ; une ligne vide ne change rien ; une marque d'ordre des octets
au début de l'entrée est sautée. Les NOMs, en respectant la casse :
  Format=INDICE   le format du capteur ou du film ; INDICE choisit une entrée :
)")));
  // The last format has no fixed size of its own: the suffix tells the reader that its sides come
  // from FrmH and FrmV.
  text.append(IndexedEntries(language, List::Format,
                             CALVORA_TEXT("console", " : grand côté FrmH, petit côté FrmV")));
  text.append(
      Tr(language,
         CALVORA_TEXT("console", "  Focale=INDICE   la focale ; INDICE choisit une entrée :\n")));
  // As with the formats, the last focal length is the free one, typed in FocDiff.
  text.append(
      IndexedEntries(language, List::Focale, CALVORA_TEXT("console", " : la focale dans FocDiff")));
  text.append(Tr(
      language,
      CALVORA_TEXT("console", "  Ouverture=INDICE l'ouverture ; INDICE choisit une entrée :\n")));
  // No suffix, as no aperture entry takes its value from a text input.
  text.append(IndexedEntries(language, List::Ouverture, {}));
  // One single key for all the rest of the page: changing even one character of the French means
  // changing the key of its translation too. In the raw string the \t and \n of the printf example
  // stay as backslash and letter, for the shell's printf to interpret. The example's indices 14
  // and 6 are fixed text, unlike the lists above, so they must be kept in step with the tables if
  // entries are inserted or moved.
  text.append(
      Tr(language,
         CALVORA_TEXT(
             "console",
             R"(                  Tout autre indice de ces trois listes, -1 compris, ne choisit
                  aucune entrée : les résultats qui en dépendent ne peuvent pas
                  être calculés.
  CalculCoC=INDICE le cercle de confusion : 0 calculé d'après la diagonale du
                  format, 1 imposé (la valeur de CConf) ; en dessous de -1
                  compte pour -1, qui ne choisit ni l'un ni l'autre et le
                  calcule, au-dessus de 1 compte pour 1.
  FocDiff=TEXTE   l'autre focale, en mm
  FrmH=TEXTE      le grand côté L de l'autre format, en mm
  FrmV=TEXTE      le petit côté H de l'autre format, en mm
  CConf=TEXTE     le cercle de confusion imposé, en mm
  Distance=TEXTE  la distance du sujet, en m
Un INDICE est un entier décimal (un '-' en tête permis) dans l'intervalle des
entiers signés de 32 bits. Un TEXTE est pris tel quel, jusqu'à la tabulation
suivante, et lu comme un nombre écrit avec le séparateur décimal (un exposant
tel que 1,5E1 permis) ; un texte qui n'est pas un nombre utilisable, ou une
focale, un côté ou un cercle de confusion nul ou négatif, laisse vides les
résultats qui en dépendent.

Sortie : pour chaque ligne d'entrée, les dix résultats en NOM=TEXTE séparés par
des tabulations, chaque texte comme la fenêtre l'affiche, avec son unité :
  FocEquival  la focale qui donne le même champ en 24 x 36
  VitesseMin  la vitesse d'obturation la plus lente pour une prise à main levée
  CercleConf  le cercle de confusion
  HyperFoc    l'hyperfocale
  DistMin     la limite proche de la netteté
  DistMax     la limite éloignée de la netteté
  Calvora     la profondeur de champ
  Gr          le grandissement
  ChObjH      la largeur du champ objet
  ChObjV      la hauteur du champ objet
puis tint= et les noms, séparés par des virgules, des résultats qui n'ont pas pu
être calculés (la fenêtre teinte leurs cases).

Exemple : un objectif de 100 mm à F/8, sujet à 3,5 m :
  printf 'Focale=14\tOuverture=6\tDistance=3,5\n' | calvora-calc

Code de sortie : 0 quand toutes les lignes ont été lues ; 2 pour une mauvaise
option, ou pour une mauvaise ligne d'entrée, nommée par son numéro sur la sortie
d'erreur après les résultats des lignes qui la précèdent.

Commandes de planification, chacune avec son --help : table (la profondeur de
champ selon les ouvertures et les distances), plan (la distance de mise au point
et l'ouverture pour des limites voulues), bracket (une série de vues pour
l'empilement de mises au point, de l'infini jusqu'à une limite proche, ou entre
deux limites), chart (les limites selon la distance de mise au point, en image
SVG), blur (le flou d'un arrière-plan ou d'un premier plan), equivalent (la même
image sur un autre format), hyper (la carte hyperfocale selon les focales et les
ouvertures). Chacune prend le cercle de confusion d'après le format, imposé
(--coc), d'après un tirage (--print) ou d'après les pixels (--pixels).
photo donne les mêmes figures pour chaque photo nommée, d'après ce que ses
étiquettes ont enregistré : format (son boîtier dans la base Lensfun), focale,
ouverture et distance de mise au point ; son code de sortie est 1 quand un
fichier n'a pas pu être lu.
)")));
  return text;
}

std::string CalcVersionText(Language language) {
  // CALVORA_VERSION must be a string literal, because it is joined to its neighbours at compile
  // time. This first line is the same in both languages; only the notice after it is translated.
  return "calvora-calc " CALVORA_VERSION "\n" +
         std::string(
             Tr(language, CALVORA_TEXT("console", R"(Copyright (C) 2026 les auteurs de Calvora
Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n'y a AUCUNE GARANTIE, dans la mesure permise par la loi.
)")));
}

}  // namespace calvora
