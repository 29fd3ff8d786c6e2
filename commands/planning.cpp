// Choosing the planning command, its help, and turning refused input into status 2.
#include "commands/planning.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "calc/planning/circle_rule.h"
#include "calc/planning/planning_error.h"
#include "commands/formula_refusal.h"
#include "commands/input_error.h"
#include "commands/option_help.h"
#include "commands/planning_output.h"
#include "commands/printed_page.h"
#include "commands/refusal_text.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Find looks here by name and Of by id. A new value of Command needs its entry here, because Of
// dereferences what it finds without a test.
constexpr const PlanningCommand* kCommands[] = {&kTableCommand, &kPlanCommand, &kBracketCommand,
                                                &kChartCommand, &kBlurCommand, &kEquivalentCommand,
                                                &kHyperCommand, &kPhotoCommand};

// Exact match on the whole name; nullptr when there is none, which RunPlanning turns into status
// 2.
const PlanningCommand* Find(std::string_view name) {
  for (const PlanningCommand* c : kCommands) {
    if (c->name == name) return c;
  }
  return nullptr;
}

// Common to the help of every command: Help puts it between the option list and the command's own
// notes on its output.
constexpr std::string_view kDistancesHelp = CALVORA_TEXT(
    "console",
    "Les distances sont en mètres : à partir de 1 m comme la fenêtre les écrit (2,857 m), sous\n"
    "1 m avec quatre chiffres significatifs (0,5000 m, 0,06012 m), et dans une série bracket\n"
    "avec autant de plus qu'il en faut pour que des vues voisines diffèrent. Avec --units ft,\n"
    "elles sont lues et écrites en pieds selon la même règle (9,374 ft, 0,9843 ft). Les mètres\n"
    "restent l'unité par défaut quelle que soit la région, pour que les scripts lisent partout\n"
    "les mêmes figures.\n"
    "\n");

// The prefix is translated and given the command's name first, because Synopsis needs its final
// length, which changes with both.
std::string Usage(const PlanningCommand& c, Language language) {
  const std::string start = WithValues(
      Translated(language, "console", CALVORA_TEXT("console", "usage : calvora-calc %1 ")),
      {c.name});
  return start + Synopsis(c.id, start.size()) + "\n";
}

// Starts with the same usage that RunPlanning prints after a refusal, then adds the description,
// the options, the note on distances and the command's output.
std::string Help(const PlanningCommand& c, Language language) {
  const auto said = [language](std::string_view french) {
    return std::string(Translated(language, "console", french));
  };
  return Usage(c, language) + "\n" + said(c.description) +
         said(CALVORA_TEXT("console", "\nOptions :\n")) + OptionsHelp(c.id, language) + "\n" +
         said(kDistancesHelp) + said(c.output);
}

// The refusal at the field of `command`'s option at fault.
Refusal RefusalOf(const InputError& e, Command command, Language language) {
  // A refusal tied to no option has an empty key, so only its sentence can be shown, beside no
  // field.
  if (!e.option) return {"", RefusalSentence(e, language)};
  const std::vector<const OptionUse*> uses = UsesOf(command);
  // The kind is looked up among this command's uses, since one option may be declared with
  // different kinds for different commands. If the command does not take the option, the general
  // sentence serves.
  const auto use = std::find_if(uses.begin(), uses.end(),
                                [&e](const OptionUse* u) { return u->id == *e.option; });
  const std::string sentence =
      use == uses.end() ? RefusalSentence(e, language) : FieldSentence(e, (*use)->kind, language);
  return {std::string(OptionOf(*e.option).key), sentence};
}

// The command's output; a formula's refusal is the refusal of the option its input came from,
// its distance in `shown`, the units of the rows it stands for.
PlanningOutput Run(const PlanningCommand& command, const ParsedOptions& parsed,
                   const CommonInputs& in, Units shown) {
  // Formulas throw PlanningError, but the callers catch only InputError. Converting it here lets a
  // refused formula and a refused option take the same path.
  try {
    return command.run(parsed, in);
  } catch (const PlanningError& e) {
    throw InputErrorOf(e, shown, in.separator);
  }
}

// A cell as ReadableText gives it; the circles that blur and equivalent wrote in French with their
// rule written again in the inputs' language (the rule is the inputs', the circle the row's).
std::string ShownCell(const Report& report, std::size_t r, std::size_t k, const CommonInputs& in,
                      Command command) {
  // Only these two commands have their circle cells rewritten; elsewhere, and in French,
  // ReadableText decides alone.
  const bool rowCircle = command == Command::Blur || command == Command::Equivalent;
  // The figures are checked for size before being read, as a row may have fewer figures than
  // cells. An empty cell is left to ReadableText, so no circle appears where the command wrote
  // none.
  if (rowCircle && in.language != Language::French && report.fields[k] == "CercleConf" &&
      r < report.figures.size() && k < report.figures[r].size() &&
      report.figures[r][k].kind == Figure::Kind::Number && !report.rows[r][k].empty()) {
    return CircleText(report.figures[r][k].value, in.camera.rule, in.separator, in.language);
  }
  return ReadableText(report, r, k, in);
}

// The command must be in kCommands: there is no result for one that is not.
const PlanningCommand& Of(Command command) {
  return **std::find_if(std::begin(kCommands), std::end(kCommands),
                        [command](const PlanningCommand* c) { return c->id == command; });
}

}  // namespace

// The span views a constant table, so it stays valid for the whole run of the program.
std::span<const PlanningCommand* const> PlanningCommands() {
  return kCommands;
}

bool IsPlanningCommand(std::string_view name) {
  return Find(name) != nullptr;
}

// The console's way in. A refusal comes back as status 2 with its message and the usage, not as an
// InputError; success gives rows, a picture, or the bytes of a PDF.
PlanningRun RunPlanning(std::span<const std::string> args, Language language,
                        const PhotoSource* photos) {
  const PlanningCommand* command = args.empty() ? nullptr : Find(args.front());
  if (!command) {
    const std::string_view none = CALVORA_TEXT("console", "aucune commande de planification");
    return {2, "", "calvora-calc: " + std::string(Translated(language, "console", none)) + "\n"};
  }
  const std::span<const std::string> options = args.subspan(1);
  // Looked for before any parsing, so --help anywhere after the command's name answers with status
  // 0 even if the other options are wrong.
  if (std::find(options.begin(), options.end(), OptionOf(OptionId::Help).name) != options.end()) {
    return {0, Help(*command, language), ""};
  }
  try {
    const ParsedOptions parsed(options, command->id);
    // Reads what the commands share; the photo source is not an option, so it is set afterwards.
    CommonInputs in = ReadCommonInputs(parsed);
    in.photos = photos;
    // Refused distances are told in the units of the rows, in.units, whereas ComputePlanning uses
    // the units it shows on screen.
    PlanningOutput output = Run(*command, parsed, in, in.units);
    // Only the chart has no row bit (247 is 255 less 8). It returns its picture here, before --pdf
    // and --paper are considered.
    if (!Takes(kRowCommands, command->id)) return {0, std::move(output.picture), ""};
    if (parsed.Has(OptionId::Pdf)) {
      // The "a4" branch makes the whole expression a temporary string, which the reference keeps
      // alive to the end of the block.
      const std::string& paper =
          parsed.Has(OptionId::Paper) ? Required(parsed, OptionId::Paper) : "a4";
      // Checked once the command has run, so a fault in the command's own inputs is reported ahead
      // of an unknown paper.
      if (paper != "a4" && paper != "card") {
        throw InputError(OptionId::Paper, MessageId::NotAPaper, {paper});
      }
      PlanningRun run{0, "", ""};
      // Only the name and the bytes are returned; nothing is written to disk here, so the caller
      // must do it.
      run.file = Required(parsed, OptionId::Pdf);
      in.language = language;  // the page is for a person; the rows keep their words
      run.fileBytes = PrintedPdf(command->printed(output.report, in),
                                 paper == "card" ? Paper::Card : Paper::A4);
      return run;
    }
    // A paper without --pdf is refused rather than ignored.
    if (parsed.Has(OptionId::Paper)) throw InputError(OptionId::Paper, MessageId::PaperWithoutPdf);
    return {output.status, WriteReport(output.report, in), ""};
  } catch (const InputError& e) {
    PlanningRun run{2, "",
                    "calvora-calc " + std::string(command->name) + ": " + ConsoleText(e, language) +
                        "\n" + Usage(*command, language)};
    // The same refusal in a second form, the option's key and a sentence, for a caller that shows
    // it beside a field instead of printing the message.
    run.refused = RefusalOf(e, command->id, language);
    return run;
  }
}

// The screen's way in: the same parsing and run as the console, but the cells are rewritten for
// reading and a refusal comes back as the option's key and a sentence, without usage.
PlanningResult ComputePlanning(Command command, std::span<const std::string> options,
                               const PhotoSource* photos, Language language) {
  try {
    const ParsedOptions parsed(options, command);
    CommonInputs in = ReadCommonInputs(parsed);
    in.photos = photos;
    // Set before Run, so that the command itself sees the language and that it is computing for
    // the screen.
    in.language = language;
    in.onScreen = true;
    PlanningOutput output = Run(Of(command), parsed, in, ReadableUnits(in));
    // Done while the cells are still as the command wrote them; the loop below then replaces their
    // texts.
    KeepApart(output.report, in);
    for (std::size_t r = 0; r < output.report.rows.size(); ++r) {
      for (std::size_t k = 0; k < output.report.rows[r].size(); ++k) {
        // Each cell is replaced in place, after ShownCell has read its old text: whether that text
        // is empty matters there.
        output.report.rows[r][k] = ShownCell(output.report, r, k, in, command);
      }
    }
    return {false, {}, std::move(output), in, CircleAndRule(in.camera, in.separator, language)};
  } catch (const InputError& e) {
    return {true, RefusalOf(e, command, language), {}, {}};
  }
}

// Gives the page's content, not a PDF. No value means either that the command has no printed page
// or that its input was refused; the reason is dropped, so a caller that needs it must get it from
// ComputePlanning.
std::optional<PrintedPage> PrintedPlanning(Command command, std::span<const std::string> options,
                                           Language language) {
  const PlanningCommand& c = Of(command);
  // Tested before parsing, so a command without a page gives no value whatever its options are.
  if (c.printed == nullptr) return std::nullopt;
  try {
    const ParsedOptions parsed(options, command);
    CommonInputs in = ReadCommonInputs(parsed);
    in.language = language;
    return c.printed(Run(c, parsed, in, in.units).report, in);
  } catch (const InputError&) {
    return std::nullopt;
  }
}

}  // namespace calvora
