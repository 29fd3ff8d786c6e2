// The planning commands for the page (embind): the option table and the commands' French titles,
// from which the page builds its forms, and a command run as calvora-calc runs it, with the option
// a refusal is about and its French sentence.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

#include "commands/option_table.h"
#include "commands/planning.h"
#include "commands/planning_command.h"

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

// `args` are the command's words after the program's name. A refusal also gives the key of the
// option at fault (empty when none) and its French sentence.
val Planning(const val& args) {
  const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(args);
  const PlanningRun run = RunPlanning(words);
  val result = val::object();
  result.set("status", run.status);
  result.set("out", run.out);
  result.set("err", run.err);
  result.set("option", run.refused.option);
  result.set("message", run.refused.message);
  return result;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_planning) {
  emscripten::function("planningTable", &calvora::PlanningTable);
  emscripten::function("planning", &calvora::Planning);
}
