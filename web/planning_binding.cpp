// The planning commands for the page (embind): the option table, the commands' French titles,
// the formats an index names and the forms' own words, from which the page builds its forms; and
// a command run from the console's words, its figures given as data with French headings, or the
// option a refusal is about and its French sentence.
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

val Use(const OptionUse& use) {
  const Option& option = OptionOf(use.id);
  val o = val::object();
  o.set("key", Text(option.key));
  o.set("name", Text(option.name));
  o.set("kind", KindName(use.kind));
  o.set("shared", IsShared(use));
  o.set("label", Text(use.label));
  o.set("label2", Text(use.label2));
  o.set("hint", Text(use.hint));
  o.set("start", Text(use.start));
  return o;
}

// Each command with its French title and question and the options it takes, in its help's order.
val PlanningTable() {
  val commands = val::array();
  for (const PlanningCommand* command : PlanningCommands()) {
    if (Takes(kFileCommands, command->id)) continue;  // the page has no files to name
    val c = val::object();
    c.set("command", Text(command->name));
    c.set("title", Text(command->title));
    c.set("about", Text(command->about));
    val options = val::array();
    for (const OptionUse* use : UsesOf(command->id)) options.call<void>("push", Use(*use));
    c.set("options", options);
    commands.call<void>("push", c);
  }
  return commands;
}

// The format list's entries, which an index option names by position (the last one takes sides).
val PlanningFormats() {
  val formats = val::array();
  for (const std::string& entry : ListEntries(List::Format)) formats.call<void>("push", entry);
  return formats;
}

// The rows of a report as the page shows them (ShowReport).
val Rows(Command command, const Report& report) {
  const ShownReport shown = ShowReport(command, report);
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
val Planning(const std::string& name, const val& args) {
  const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(args);
  const auto commands = PlanningCommands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&name](const PlanningCommand* c) { return c->name == name; });
  if (found == commands.end() || Takes(kFileCommands, (*found)->id)) return val::null();
  const Command command = (*found)->id;
  const PlanningResult run = ComputePlanning(command, words);
  if (run.refused) {
    val refusal = val::object();
    refusal.set("option", run.refusal.option);
    refusal.set("message", run.refusal.message);
    return refusal;
  }
  val result = Rows(command, run.output.report);
  // The chart's bands drawn apart, so that each place shows a colour the legend names.
  result.set("picture", ChartOnScreen(run.output.picture));
  if (!run.output.picture.empty()) {
    result.set("description", ChartDescription(ShowReport(command, run.output.report)));
  }
  return result;
}

// The planning forms' own words, which the desktop's Planification window shows too.
val PlanningWords() {
  val words = val::object();
  words.set("cameraLegend", Text(kCameraLegend));
  words.set("followButton", Text(kFollowButton));
  words.set("following", Text(kFollowing));
  words.set("notFollowing", Text(kNotFollowing));
  words.set("chartValues", Text(kChartValues));
  return words;
}

// What results were computed for (ResultsCaption), and the caption of the chart's figures.
std::string PlanningCaption(const std::string& title, const std::string& format,
                            const std::string& focal, const std::string& coc) {
  return ResultsCaption(title, format, focal, coc);
}
std::string ChartCaption(const std::string& caption) {
  return ChartValuesCaption(caption);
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
