// The planning commands of calvora-calc (table, plan, bracket, chart, blur, equivalent, photo),
// run from an argument list so that the console and the web page give the same texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/option_table.h"
#include "commands/planning_command.h"
#include "photo/photo_source.h"
#include "text/language.h"

namespace calvora {

// Refused input for a form: the key of the option at fault (empty when none) and the sentence to
// show at its field.
struct Refusal {
  std::string option, message;
};

struct PlanningRun {
  int status = 0;  // 0; 1 when some photo could not be read; 2 for refused input
  std::string out, err;
  Refusal refused = {};  // when refused
  // With --pdf: the file to write and its bytes, for the front end to write (out stays empty).
  std::string file = {}, fileBytes = {};
};

bool IsPlanningCommand(std::string_view name);

// A command's result as data, for a front end that shows it in its own words: `options` are the
// command's words after its name, read as the console reads them.
// Its texts are as a photographer reads them: distances in metres, or with --units ft in feet
// and inches, words and refusal in `language`; `circle` is the circle of confusion with its rule,
// for a heading.
struct PlanningResult {
  bool refused = false;
  Refusal refusal;        // when refused
  PlanningOutput output;  // otherwise
  CommonInputs inputs;    // what it was read with, otherwise
  std::string circle = {};
};
PlanningResult ComputePlanning(Command command, std::span<const std::string> options,
                               const PhotoSource* photos = nullptr,
                               Language language = Language::French);

// The printed page of a command that prints (table, hyper), for `options` as ComputePlanning reads
// them, in `language`; none when they are refused or the command does not print.
std::optional<PrintedPage> PrintedPlanning(Command command, std::span<const std::string> options,
                                           Language language = Language::French);

// `args`: the command's name, then its options. Refused input prints nothing on `out`; what
// `err` says, and a printed page, is in `language` (the rows keep their words for scripts).
// `photos`: what photo reads files with (without it, each photo's row says it cannot be read).
PlanningRun RunPlanning(std::span<const std::string> args, Language language = Language::French,
                        const PhotoSource* photos = nullptr);

}  // namespace calvora
