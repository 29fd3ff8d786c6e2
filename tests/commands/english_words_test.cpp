// In English, the planning texts a person reads have no French word left: every refusal at a
// field and on the console, every option's label and help, every command's title, question and
// --help, and every heading, cell, warning, caption and chart description of each tool's results.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/option_table.h"
#include "commands/planning.h"
#include "commands/planning_command.h"
#include "commands/planning_words.h"
#include "commands/refusal_text.h"
#include "commands/shown_report.h"
#include "testing/french_words.h"
#include "text/catalogue.h"

namespace calvora {
namespace {

using Args = std::vector<std::string>;

// Compares the French words left in `text`, after dropping those in `kept`, with an empty list, so
// that a failure prints the words themselves along with `where` and the whole text. It expects
// rather than asserts: one bad text does not stop the caller's loop, and a single run reports them
// all.
void ExpectEnglish(const std::string& text, const std::string& where,
                   const std::set<std::string>& kept = {}) {
  std::vector<std::string> french = FrenchWordsIn(text);
  // The detector gives words in lower case ("Net" comes back as "net"), so the entries of `kept`
  // must be in lower case to match.
  std::erase_if(french, [&kept](const std::string& w) { return kept.count(w) != 0; });
  EXPECT_EQ(french, std::vector<std::string>{}) << where << ":\n" << text;
}

// The console's field names and values, which its help names as scripts read them.
const std::set<std::string> kFieldWords = {
    "appareil", "aucune", "avertissement", "fichier",  "flou",   "focale",
    "hauteur",  "infini", "infinie",       "largeur",  "listes", "ouverture",
    "pas",      "plan",   "profondeur",    "remarque", "vue"};

// Looks the French text up in the "planning" part of the catalogue and returns it as a string of
// its own, which callers can join with others.
std::string English(std::string_view french) {
  return std::string(Translated(Language::English, "planning", french));
}

// The other tests pass when the detector returns nothing, so this one proves that it does find
// French. An elided article or negation is not reported: "l'infini" gives only "infini" and
// "n'est" only "est". Numbers with a decimal comma, units and signs such as × must not count as
// French, since English results contain them.
TEST(EnglishWords, TheDetectorFindsFrenchAndPassesEnglish) {
  EXPECT_EQ(FrenchWordsIn("Net de 2,5 m à l'infini"),
            (std::vector<std::string>{"net", "de", "à", "infini"}));
  EXPECT_EQ(FrenchWordsIn("« 5x » n'est pas"), (std::vector<std::string>{"«", "»", "est", "pas"}));
  EXPECT_EQ(FrenchWordsIn("Sharp from 2,5 m to infinity (F/8, 24 x 36 mm, 6 µm × 2)"),
            std::vector<std::string>{});
}

// Pairs each message with each option, including pairs no input may produce, so a sentence cannot
// escape by being rare. The loop casts 0 to kMessageIdCount - 1 to MessageId, which reaches every
// message only while the ids are numbered from 0 without gaps. The arguments "x" and "1" are not
// French, so whatever is reported comes from the sentence.
TEST(EnglishWords, EveryRefusalSentence) {
  for (int m = 0; m < kMessageIdCount; ++m) {
    const auto id = static_cast<MessageId>(m);
    for (const Option& o : Options()) {
      const InputError error(o.id, id, {"x", "1"});
      ExpectEnglish(RefusalSentence(error, Language::English), "field");
      ExpectEnglish(ConsoleText(error, Language::English), "console");
      // The sentence at a field also depends on the kind of use, and one option may have several
      // uses, so each is tried.
      for (const OptionUse& use : OptionUses()) {
        if (use.id == o.id) ExpectEnglish(FieldSentence(error, use.kind, Language::English), "at");
      }
    }
    // A refusal may concern no option at all, and that wording is checked once per message.
    ExpectEnglish(RefusalSentence(InputError(std::nullopt, id, {"x", "1"}), Language::English),
                  "without an option");
  }
}

TEST(EnglishWords, EveryFormsWordAndEveryCommandsHelp) {
  // The label, second label and hint are translated one by one before joining, as each is its own
  // entry to look up.
  for (const OptionUse& use : OptionUses()) {
    ExpectEnglish(English(use.label) + " " + English(use.label2) + " " + English(use.hint),
                  std::string(OptionOf(use.id).name));
  }
  for (const PlanningCommand* c : PlanningCommands()) {
    ExpectEnglish(English(c->title) + " " + English(c->about), std::string(c->name));
    // Runs the command itself to get its help. Only here are the field words let through: they are
    // French by design, since scripts read them, and would otherwise be reported.
    ExpectEnglish(RunPlanning(Args{std::string(c->name), "--help"}, Language::English).out,
                  std::string(c->name) + " --help", kFieldWords);
  }
  for (const std::string_view word :
       {kCameraLegend, kFollowButton, kFollowing, kNotFollowing, kChartValues}) {
    ExpectEnglish(English(word), std::string(word));
  }
}

// Each tool with inputs that give every kind of cell it writes: limits and depths at infinity,
// warnings, the circle by each rule, a background inside and outside the sharp zone, B with
// the lists' entries differing or the same.
const std::vector<Args> kResults = {
    {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "16", "--distance",
     "2", "--distance", "100", "--distance", "0,01"},
    {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2", "--print",
     "30", "25"},
    {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2", "--pixels",
     "6000", "--pixel-k", "1"},
    {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2", "--units",
     "ft"},
    {"plan", "--format", "8", "--focal", "50", "--near", "3", "--far", "100"},
    {"plan", "--format", "8", "--focal", "50", "--near", "1", "--far", "1000", "--coc", "0,005"},
    {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "2,2", "--coc", "0,002"},
    {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "2"},
    {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "2", "--far", "3"},
    {"chart", "--format", "8", "--focal", "50", "--aperture", "4", "--aperture", "8", "--from", "1",
     "--to", "10"},
    {"blur", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "2",
     "--background", "1,5", "--background", "2,01", "--background", "10", "--background", "inf"},
    {"blur", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "50",
     "--background", "100", "--pixels", "6000"},
    {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3",
     "--format-b", "2", "--background", "5"},
    {"equivalent", "--size", "36", "24", "--focal", "50", "--aperture", "2,8", "--distance", "3",
     "--size-b", "22,3", "14,9", "--print", "30", "25", "--units", "ft"},
    {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3",
     "--format-b", "8"},
    {"hyper", "--format", "8", "--focal", "24", "--focal", "35", "--aperture", "8", "--aperture",
     "16", "--coc", "0,02"},
};

// Runs each line of kResults through the computation and the shown report, gathers everything a
// person would read into one text, and checks that text once per line. A new kind of cell or
// warning is covered only if some line of kResults produces it.
TEST(EnglishWords, EveryToolsResults) {
  for (const Args& args : kResults) {
    const PlanningCommand* command = nullptr;
    for (const PlanningCommand* c : PlanningCommands()) {
      if (c->name == args[0]) command = c;
    }
    // A first word that names no command ends the test here, before the pointer is used below.
    ASSERT_NE(command, nullptr);
    // The command goes in by its id, so its name is left out of the options.
    const Args options(args.begin() + 1, args.end());
    const PlanningResult run = ComputePlanning(command->id, options, nullptr, Language::English);
    ASSERT_FALSE(run.refused) << args[0] << ": " << run.refusal.message;
    const ShownReport shown = ShowReport(command->id, run.output.report, Language::English);
    // The bars and line breaks added between pieces keep the last word of one from running into
    // the first of the next, which would hide both from the detector.
    std::string text = run.circle + "\n";
    for (const ShownColumn& c : shown.columns) text += std::string(c.heading) + "|";
    for (const auto& row : shown.rows) {
      text += "\n";
      for (const std::string& cell : row) text += cell + "|";
    }
    for (const std::string_view note : shown.notes) text += "\n" + std::string(note);
    text += "\n" +
            ResultsCaption(command->title, "24 x 36 mm [35 mm]", "50", "0,03", Language::English);
    text += "\n" + ChartValuesCaption("x", Language::English);
    if (command->id == Command::Chart) {
      // Only the chart has a description and a picture to read.
      text += "\n" + ChartDescription(shown, Language::English);
      // The picture's words: its title and every text it draws.
      for (std::size_t at = run.output.picture.find('>'); at != std::string::npos;
           at = run.output.picture.find('>', at + 1)) {
        // Takes what lies between each '>' and the next '<', so "<text>Sharp</text>" gives "Sharp"
        // while tag names and attributes stay out. After the last '>' no '<' is found and the
        // length becomes huge, but substr stops at the end of the string.
        text += " " + run.output.picture.substr(at + 1, run.output.picture.find('<', at) - at - 1);
      }
    }
    ExpectEnglish(text, args[0]);
  }
}

// Reads the printed pages the same way, from their title, lines, headings and cells. Both argument
// lists go to both commands, and a pair that gives no page is passed over.
TEST(EnglishWords, ThePrintedPages) {
  for (const Args& args :
       {Args{"--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2", "--distance",
             "100", "--print", "30", "25"},
        Args{"--format", "8", "--focal", "24", "--aperture", "8", "--coc", "0,02"}}) {
    for (const Command c : {Command::Table, Command::Hyper}) {
      const auto page = PrintedPlanning(c, args, Language::English);
      if (!page) continue;  // the card's focal lengths are its own option
      std::string text = page->title;
      for (const std::string& line : page->lines) text += "\n" + line;
      for (const PrintedTable& t : page->tables) {
        for (const std::string& h : t.headings) text += "\n" + h;
        for (const auto& row : t.rows) {
          for (const std::string& cell : row) text += "\n" + cell;
        }
      }
      ExpectEnglish(text, "printed");
    }
  }
}

}  // namespace
}  // namespace calvora
