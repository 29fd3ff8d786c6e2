// The French headings of the planning reports' fields and the sentences of their warnings.
#include "commands/report_words.h"

namespace calvora {

namespace {

struct Heading {
  Commands commands;
  std::string_view field, words;
};

constexpr Commands kTable =
    static_cast<Commands>(Command::Table) | static_cast<Commands>(Command::Chart);
constexpr Commands kPlan = static_cast<Commands>(Command::Plan);
constexpr Commands kBracket = static_cast<Commands>(Command::Bracket);
constexpr Commands kBlur = static_cast<Commands>(Command::Blur);
constexpr Commands kEquivalent = static_cast<Commands>(Command::Equivalent);
constexpr Commands kHyper = static_cast<Commands>(Command::Hyper);
constexpr Commands kPhoto = static_cast<Commands>(Command::Photo);

constexpr Heading kHeadings[] = {
    {kTable, "N", "Ouverture N"},
    {kPlan, "N", "Ouverture exacte N"},
    {kPlan, "Ouverture", "Ouverture à choisir"},
    {kBracket, "Vue", "Vue"},
    {kPlan, "Distance", "Mettre au point à"},
    {kTable | kBracket, "Distance", "Mise au point à"},
    {kTable | kPlan, "HyperFoc", "Hyperfocale"},
    {kEveryCommand, "DistMin", "Net de"},
    {kEveryCommand, "DistMax", "à"},
    {kTable | kPlan, "Profondeur", "Profondeur"},
    {kPlan, "Nd", "Diffraction visible à partir de F/…"},
    {kBracket, "Pas", "Pas depuis la vue précédente (mm)"},
    {kBlur, "N", "Ouverture N"},
    {kBlur, "Distance", "Mise au point à"},
    {kBlur, "Plan", "Plan à"},
    {kBlur | kEquivalent, "Flou", "Flou (mm)"},
    {kBlur | kEquivalent, "FlouFormat", "Flou (% du grand côté)"},
    {kBlur, "FlouCercles", "Flou (cercles de confusion)"},
    {kBlur, "Zone", "Dans la zone de netteté ?"},
    {kEquivalent, "Appareil", "Appareil"},
    {kEquivalent, "Format", "Format"},
    {kEquivalent, "Focale", "Focale"},
    {kEquivalent, "N", "Ouverture N"},
    {kEquivalent, "Distance", "Mise au point à"},
    {kEquivalent, "HyperFoc", "Hyperfocale"},
    {kEquivalent, "Profondeur", "Profondeur"},
    {kEquivalent, "Remarque", "Remarque"},
    {kHyper, "Focale", "Focale"},
    {kHyper, "N", "Ouverture N"},
    {kHyper, "HyperFoc", "Hyperfocale"},
    {kPhoto, "Fichier", "Photo"},
    {kPhoto, "Appareil", "Appareil"},
    {kPhoto, "Largeur", "Largeur"},
    {kPhoto, "Hauteur", "Hauteur"},
    {kPhoto, "SourceFormat", "Format d'après"},
    {kPhoto, "Focale", "Focale"},
    {kPhoto, "N", "Ouverture N"},
    {kPhoto, "Distance", "Mise au point à"},
    {kPhoto, "SourceDistance", "Distance d'après"},
    {kPhoto, "HyperFoc", "Hyperfocale"},
    {kPhoto, "Profondeur", "Profondeur"},
    {kEveryCommand, "CercleConf", "Cercle de confusion"},
};

struct Warning {
  std::string_view value, sentence;
};

constexpr Warning kWarnings[] = {
    {"diffraction",
     "À cette ouverture, la diffraction coûte déjà de la netteté : la zone de netteté est "
     "tenue, mais les détails seront moins fins."},
    {"aucune-ouverture",
     "Aucune ouverture de la liste ne suffit : rapprocher la limite éloignée ou éloigner la "
     "limite proche."},
};

}  // namespace

std::string_view FieldHeading(Command command, std::string_view field) {
  for (const Heading& h : kHeadings) {
    if (Takes(h.commands, command) && h.field == field) return h.words;
  }
  return {};
}

std::string_view WarningSentence(std::string_view value) {
  for (const Warning& w : kWarnings) {
    if (w.value == value) return w.sentence;
  }
  return {};
}

}  // namespace calvora
