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
