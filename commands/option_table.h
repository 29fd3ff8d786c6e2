// The planning commands' options, declared once: each option's console name and stable key, and
// each use of it by some commands with what it takes, its console help and its French label and
// help. The console's parser and --help, the man page's check and the page's forms read them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "commands/input_error.h"

namespace calvora {

// The planning commands, as bits of a set.
enum class Command : unsigned {
  Table = 1,
  Plan = 2,
  Bracket = 4,
  Chart = 8,
  Blur = 16,
  Equivalent = 32,
  Hyper = 64,
  Photo = 128,
};
using Commands = unsigned;
inline constexpr Commands kEveryCommand = 255;
inline constexpr Commands kCameraCommands = 127;  // all but photo take the camera as options
inline constexpr Commands kRowCommands = 247;     // all but the chart write rows
inline constexpr Commands kFileCommands = 128;    // photo reads the files named after its options

constexpr bool Takes(Commands commands, Command c) {
  return (commands & static_cast<unsigned>(c)) != 0;
}

// What follows an option on the command line.
enum class Kind {
  Index,         // an entry of the format list: a decimal integer
  Sides,         // two numbers, the format's long and short sides
  Number,        // one number above 0
  Numbers,       // one number above 0, the option repeated for more
  NumberOrInf,   // one number above 0, or "inf"
  NumbersOrInf,  // one number above 0 or "inf", the option repeated for more
  Print,         // two numbers above 0, a print's long side and its viewing distance
  Pixels,        // one number of pixels above 0
  Character,     // one character
  Word,          // one word of a few: m or ft, a4 or card
  Text,          // one text, taken as it is
  Flag,          // nothing
};

int ValueCount(Kind kind);

// An option by its name.
struct Option {
  OptionId id;
  std::string_view key;   // "near": stable, for the page and the settings of a front end
  std::string_view name;  // "--near"
  std::string_view meta;  // "p": its value in the console's usage and help
  std::string_view word;  // "Limite proche": what a French refusal calls it
};

const Option& OptionOf(OptionId id);
std::span<const Option> Options();

// An option as the commands of `commands` take it. The uses of one command come in the order its
// help lists them: its own options, then those every command shares.
struct OptionUse {
  OptionId id;
  Commands commands;
  Kind kind;
  std::string_view help;    // the console's French help, its lines after the first indented
  std::string_view label;   // the French field label; for two values, the first one's
  std::string_view label2;  // for two values, the second one's
  std::string_view hint;    // short French help
  std::string_view start;   // a form's starting value, with a decimal comma; empty: none
  // In the usage synopsis too, not only in the option list: an option that a command gained later
  // is only listed, so that the usage printed after a refusal stays as scripts have read it.
  bool inUsage = true;
};

std::span<const OptionUse> OptionUses();
std::vector<const OptionUse*> UsesOf(Command command);
// Whether `command` takes the option `id`.
bool TakesOption(Command command, OptionId id);

// Shared by several commands (the camera, the separator, --help, the outputs), as opposed to a
// command's own options.
bool IsShared(const OptionUse& use);

}  // namespace calvora
