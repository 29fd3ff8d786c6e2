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

constexpr Heading kHeadings[] = {
    {kTable, "N", "Ouverture N"},
    {kPlan, "N", "N exact"},
    {kPlan, "Ouverture", "Ouverture à choisir"},
    {kBracket, "Vue", "Vue"},
    {kEveryCommand, "Distance", "Mise au point"},
    {kTable | kPlan, "HyperFoc", "Hyperfocale"},
    {kEveryCommand, "DistMin", "Net de"},
    {kEveryCommand, "DistMax", "à"},
    {kTable | kPlan, "Profondeur", "Profondeur"},
    {kPlan, "Nd", "Diffraction visible à partir de F/…"},
};

struct Warning {
  std::string_view value, sentence;
};

constexpr Warning kWarnings[] = {
    {"diffraction",
     "À cette ouverture, la diffraction se voit déjà : l'image sera un peu moins nette que "
     "prévu."},
    {"aucune-ouverture",
     "Aucune ouverture de la liste, jusqu'à F/32, ne suffit : rapprocher la limite éloignée ou "
     "éloigner la limite proche."},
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
