// The planning commands for the page (embind): the option table, the commands' titles, the
// formats an index names and the forms' own words, from which the page builds its forms; and a
// command run from the console's words, its figures given as data with their headings, or the
// option a refusal is about and its sentence. Every text in the language the page names by its
// tag ("fr", "en").
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/tables.h"
#include "commands/chart_on_screen.h"
#include "commands/option_table.h"
#include "commands/planning.h"
#include "commands/planning_command.h"
#include "commands/planning_words.h"
#include "commands/shown_report.h"
#include "text/catalogue.h"
#include "web/page_language.h"

namespace calvora {
namespace {

using emscripten::val;

val Text(std::string_view s) {
  return val(std::string(s));
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Index:
      return "index";
    case Kind::Sides:
      return "sides";
    case Kind::Number:
      return "number";
    case Kind::Numbers:
      return "numbers";
    case Kind::NumberOrInf:
      return "number-or-inf";
    case Kind::NumbersOrInf:
      return "numbers-or-inf";
    case Kind::Print:
      return "print";
    case Kind::Pixels:
      return "pixels";
    case Kind::Character:
      return "character";
    case Kind::Word:
      return "word";
    case Kind::Text:
      return "text";
    case Kind::Flag:
      return "flag";
  }
  return "flag";
}

val Use(const OptionUse& use, Language language) {
  const Option& option = OptionOf(use.id);
  val o = val::object();
  o.set("key", Text(option.key));
  o.set("name", Text(option.name));
  o.set("kind", KindName(use.kind));
  o.set("shared", IsShared(use));
  o.set("label", Text(PlanningWord(use.label, language)));
  o.set("label2", Text(PlanningWord(use.label2, language)));
  o.set("hint", Text(PlanningWord(use.hint, language)));
  o.set("start", Text(use.start));
  return o;
}

// Each command with its title and question and the options it takes, in its help's order.
val PlanningTable(const std::string& tag) {
  const Language language = PageLanguage(tag);
  val commands = val::array();
  for (const PlanningCommand* command : PlanningCommands()) {
    if (Takes(kFileCommands, command->id)) continue;  // the page has no files to name
    val c = val::object();
    c.set("command", Text(command->name));
    c.set("title", Text(PlanningWord(command->title, language)));
    c.set("about", Text(PlanningWord(command->about, language)));
    val options = val::array();
    for (const OptionUse* use : UsesOf(command->id))
      options.call<void>("push", Use(*use, language));
    c.set("options", options);
    commands.call<void>("push", c);
  }
  return commands;
}

// The format list's entries, which an index option names by position (the last one takes sides).
val PlanningFormats(const std::string& tag) {
  val formats = val::array();
  for (const std::string& entry : ListEntries(List::Format)) {
    formats.call<void>("push", Text(Translated(PageLanguage(tag), "window", entry)));
  }
  return formats;
}

// The rows of a report as the page shows them (ShowReport).
val Rows(Command command, const Report& report, Language language) {
  const ShownReport shown = ShowReport(command, report, language);
  val columns = val::array();
  for (const ShownColumn& c : shown.columns) {
    val column = val::object();
    column.set("field", c.field);
    column.set("heading", Text(c.heading));
    columns.call<void>("push", column);
  }
  val rows = val::array();
  for (const std::vector<std::string>& cells : shown.rows) {
    val row = val::array();
    for (const std::string& cell : cells) row.call<void>("push", cell);
    rows.call<void>("push", row);
  }
  val notes = val::array();
  for (const std::string_view note : shown.notes) notes.call<void>("push", Text(note));
  val result = val::object();
  result.set("columns", columns);
  result.set("rows", rows);
  result.set("notes", notes);
  return result;
}

// Runs the command named `name` on `args`, its words after its name as on the console. Gives
// either the refusal (the key of the option at fault and its French sentence) or the figures as
// data: the rows (for the chart, those of its figures at round focus distances) and the chart's
// picture, with the chart's description in words.
val Planning(const std::string& name, const val& args, const std::string& tag) {
  const Language language = PageLanguage(tag);
  const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(args);
  const auto commands = PlanningCommands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&name](const PlanningCommand* c) { return c->name == name; });
  if (found == commands.end() || Takes(kFileCommands, (*found)->id)) return val::null();
  const Command command = (*found)->id;
  const PlanningResult run = ComputePlanning(command, words, nullptr, language);
  if (run.refused) {
    val refusal = val::object();
    refusal.set("option", run.refusal.option);
    refusal.set("message", run.refusal.message);
    return refusal;
  }
  val result = Rows(command, run.output.report, language);
  // The chart's bands drawn apart, so that each place shows a colour the legend names.
  result.set("picture", ChartOnScreen(run.output.picture));
  if (!run.output.picture.empty()) {
    result.set("description",
               ChartDescription(ShowReport(command, run.output.report, language), language));
  }
  return result;
}

// The planning forms' own words, which the desktop's Planification window shows too.
val PlanningWords(const std::string& tag) {
  const Language language = PageLanguage(tag);
  val words = val::object();
  for (const auto& [key, french] : {std::pair{"cameraLegend", kCameraLegend},
                                    {"followButton", kFollowButton},
                                    {"following", kFollowing},
                                    {"notFollowing", kNotFollowing},
                                    {"chartValues", kChartValues},
                                    {"copyCsv", kCopyCsv},
                                    {"paper", kPaper},
                                    {"a4", kA4},
                                    {"metres", kMetres},
                                    {"feet", kFeet},
                                    {"andThen", kAndThen}}) {
    words.set(key, Text(PlanningWord(french, language)));
  }
  return words;
}

// What results were computed for (ResultsCaption), and the caption of the chart's figures.
// `title`: the command's title as the planning table gave it.
std::string PlanningCaption(const std::string& title, const std::string& format,
                            const std::string& focal, const std::string& coc,
                            const std::string& tag) {
  return ResultsCaption(title, format, focal, coc, PageLanguage(tag));
}
std::string ChartCaption(const std::string& caption, const std::string& tag) {
  return ChartValuesCaption(caption, PageLanguage(tag));
}

// What calvora-calc writes for `name` and `args` (its words after its name): for the page's
// "Copier en CSV", with --csv and --numbers among them. Empty when it refuses them.
std::string PlanningText(const std::string& name, const val& args) {
  std::vector<std::string> words{name};
  for (std::string& word : emscripten::vecFromJSArray<std::string>(args)) {
    words.push_back(std::move(word));
  }
  const auto commands = PlanningCommands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&name](const PlanningCommand* c) { return c->name == name; });
  // The page reads no files.
  if (found == commands.end() || Takes(kFileCommands, (*found)->id)) return {};
  const PlanningRun run = RunPlanning(words, Language::French);
  return run.status == 0 ? run.out : std::string();
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_planning) {
  emscripten::function("planningTable", &calvora::PlanningTable);
  emscripten::function("planningFormats", &calvora::PlanningFormats);
  emscripten::function("planning", &calvora::Planning);
  emscripten::function("planningWords", &calvora::PlanningWords);
  emscripten::function("planningCaption", &calvora::PlanningCaption);
  emscripten::function("chartValuesCaption", &calvora::ChartCaption);
  emscripten::function("planningText", &calvora::PlanningText);
}
