// The headings of the planning reports' fields and the sentences of their warnings.
#include "commands/report_words.h"

#include "text/catalogue.h"

namespace calvora {

namespace {

// Finds the words for a report's field names and warning values by searching two constant tables.
// A heading's entry carries a set of commands, so one entry can serve several of them, and the
// same field can have other words under another command. The tables hold French text, which is
// translated only on the way out. Both lookups return an empty view when nothing matches, so a
// caller can tell that there is nothing to show.
struct Heading {
  Commands commands;
  std::string_view field, words;
};

// Includes the chart, so an entry marked kTable answers for both commands and the chart needs none
// of its own.
constexpr Commands kTable =
    static_cast<Commands>(Command::Table) | static_cast<Commands>(Command::Chart);
constexpr Commands kPlan = static_cast<Commands>(Command::Plan);
constexpr Commands kBracket = static_cast<Commands>(Command::Bracket);
constexpr Commands kBlur = static_cast<Commands>(Command::Blur);
constexpr Commands kEquivalent = static_cast<Commands>(Command::Equivalent);
constexpr Commands kHyper = static_cast<Commands>(Command::Hyper);
constexpr Commands kPhoto = static_cast<Commands>(Command::Photo);

// The first entry that fits both command and field wins, so a special wording for one command must
// stand above a kEveryCommand entry for the same field. A field with no entry is left out of the
// printed depth table, and gets an empty heading in ShowReport. DistMin and DistMax are worded to
// be read across two columns: "Net de", then "à".
constexpr Heading kHeadings[] = {
    {kTable, "N", CALVORA_TEXT("planning", "Ouverture N")},
    {kPlan, "N", CALVORA_TEXT("planning", "Ouverture exacte N")},
    {kPlan, "Ouverture", CALVORA_TEXT("planning", "Ouverture à choisir")},
    {kBracket, "Vue", CALVORA_TEXT("planning", "Vue")},
    {kPlan, "Distance", CALVORA_TEXT("planning", "Mettre au point à")},
    {kTable | kBracket, "Distance", CALVORA_TEXT("planning", "Mise au point à")},
    {kTable | kPlan, "HyperFoc", CALVORA_TEXT("planning", "Hyperfocale")},
    {kEveryCommand, "DistMin", CALVORA_TEXT("planning", "Net de")},
    {kEveryCommand, "DistMax", CALVORA_TEXT("planning", "à")},
    {kTable | kPlan, "Profondeur", CALVORA_TEXT("planning", "Profondeur")},
    {kPlan, "Nd", CALVORA_TEXT("planning", "Diffraction visible à partir de F/…")},
    {kBracket, "Pas", CALVORA_TEXT("planning", "Pas depuis la vue précédente (mm)")},
    {kBlur, "N", CALVORA_TEXT("planning", "Ouverture N")},
    {kBlur, "Distance", CALVORA_TEXT("planning", "Mise au point à")},
    {kBlur, "Plan", CALVORA_TEXT("planning", "Plan à")},
    {kBlur | kEquivalent, "Flou", CALVORA_TEXT("planning", "Flou (mm)")},
    {kBlur | kEquivalent, "FlouFormat", CALVORA_TEXT("planning", "Flou (% du grand côté)")},
    {kBlur, "FlouCercles", CALVORA_TEXT("planning", "Flou (cercles de confusion)")},
    {kBlur, "Zone", CALVORA_TEXT("planning", "Dans la zone de netteté ?")},
    {kEquivalent, "Appareil", CALVORA_TEXT("planning", "Appareil")},
    {kEquivalent, "Format", CALVORA_TEXT("planning", "Format")},
    {kEquivalent, "Focale", CALVORA_TEXT("planning", "Focale")},
    {kEquivalent, "N", CALVORA_TEXT("planning", "Ouverture N")},
    {kEquivalent, "Distance", CALVORA_TEXT("planning", "Mise au point à")},
    {kEquivalent, "HyperFoc", CALVORA_TEXT("planning", "Hyperfocale")},
    {kEquivalent, "Profondeur", CALVORA_TEXT("planning", "Profondeur")},
    {kEquivalent, "Remarque", CALVORA_TEXT("planning", "Remarque")},
    {kHyper, "Focale", CALVORA_TEXT("planning", "Focale")},
    {kHyper, "N", CALVORA_TEXT("planning", "Ouverture N")},
    {kHyper, "HyperFoc", CALVORA_TEXT("planning", "Hyperfocale")},
    {kPhoto, "Fichier", CALVORA_TEXT("planning", "Photo")},
    {kPhoto, "Appareil", CALVORA_TEXT("planning", "Appareil")},
    {kPhoto, "Largeur", CALVORA_TEXT("planning", "Largeur")},
    {kPhoto, "Hauteur", CALVORA_TEXT("planning", "Hauteur")},
    {kPhoto, "SourceFormat", CALVORA_TEXT("planning", "Format d'après")},
    {kPhoto, "Focale", CALVORA_TEXT("planning", "Focale")},
    {kPhoto, "N", CALVORA_TEXT("planning", "Ouverture N")},
    {kPhoto, "Distance", CALVORA_TEXT("planning", "Mise au point à")},
    {kPhoto, "SourceDistance", CALVORA_TEXT("planning", "Distance d'après")},
    {kPhoto, "HyperFoc", CALVORA_TEXT("planning", "Hyperfocale")},
    {kPhoto, "Profondeur", CALVORA_TEXT("planning", "Profondeur")},
    {kEveryCommand, "CercleConf", CALVORA_TEXT("planning", "Cercle de confusion")},
};

// `value` is compared with the report's own text, so it must match it exactly and is not
// translated; `sentence` is.
struct Warning {
  std::string_view value, sentence;
};

constexpr Warning kWarnings[] = {
    {"diffraction",
     CALVORA_TEXT(
         "planning",
         "À cette ouverture, la diffraction coûte déjà de la netteté : la zone de netteté est "
         "tenue, mais les détails seront moins fins.")},
    {"aucune-ouverture",
     CALVORA_TEXT(
         "planning",
         "Aucune ouverture de la liste ne suffit : rapprocher la limite éloignée ou éloigner la "
         "limite proche.")},
};

}  // namespace

std::string_view FieldHeading(Command command, std::string_view field, Language language) {
  for (const Heading& h : kHeadings) {
    // Both tests are needed, as field names repeat. For Plan and "N", the first entry has the
    // right field but not the command, and the second gives "Ouverture exacte N"; for Chart and
    // "N", the first already fits.
    if (Takes(h.commands, command) && h.field == field) {
      return Translated(language, "planning", h.words);
    }
  }
  return {};
}

// An unknown value gives the same empty view as no warning, so a new warning value stays unseen
// until it has an entry in kWarnings.
std::string_view WarningSentence(std::string_view value, Language language) {
  for (const Warning& w : kWarnings) {
    if (w.value == value) return Translated(language, "planning", w.sentence);
  }
  return {};
}

}  // namespace calvora
