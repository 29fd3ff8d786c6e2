// The usage synopsis and help lines of the planning commands.
#include "commands/option_help.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/planning/camera.h"
#include "calc/tables.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

constexpr std::size_t kHelpColumn = 20;   // where each option's help starts
constexpr std::size_t kUsageWidth = 105;  // the widest a usage line grows before it wraps

std::string WithValue(OptionId id) {
  const Option& o = OptionOf(id);
  return o.meta.empty() ? std::string(o.name) : std::string(o.name) + " " + std::string(o.meta);
}

std::string Name(OptionId id) {
  return std::string(OptionOf(id).name);
}

// How the synopsis shows one of the command's own options.
std::string OwnUsage(const OptionUse& use) {
  switch (use.kind) {
    case Kind::Numbers:
      return WithValue(use.id) + "...";
    case Kind::NumberOrInf:
      return "[" + WithValue(use.id) + " | " + Name(use.id) + " inf]";
    case Kind::NumbersOrInf:
      return "(" + WithValue(use.id) + " | " + Name(use.id) + " inf)...";
    default:
      return WithValue(use.id);
  }
}

// The entries of the format list that an index selects.
std::string FormatEntries() {
  std::string lines;
  const std::vector<std::string> formats = ListEntries(List::Format);
  for (int k = 0; k < FixedFormatCount(); ++k) {
    lines += std::string(kHelpColumn + 2, ' ') + std::to_string(k) + (k < 10 ? "   " : "  ") +
             formats[static_cast<std::size_t>(k)] + "\n";
  }
  return lines;
}

}  // namespace

std::string Synopsis(Command command, std::size_t indent) {
  // The command's own options in the synopsis's words: a format by its entry or by its sides as
  // one choice, as the camera's. Without the camera (photo), each of them may be left out.
  const bool camera = Takes(kCameraCommands, command);
  std::vector<std::string> own;
  bool rows = false;
  std::string focal = WithValue(OptionId::Focal);
  const OptionUse* previous = nullptr;
  for (const OptionUse* use : UsesOf(command)) {
    rows = rows || use->id == OptionId::Csv;
    // The camera's focal length keeps its place, with a command's own kind of it.
    if (use->id == OptionId::Focal) focal = OwnUsage(*use);
    if (IsShared(*use) || !use->inUsage || use->id == OptionId::Focal) continue;
    if (use->kind == Kind::Sides && previous && previous->kind == Kind::Index) {
      const std::string choice = own.back() + " | " + WithValue(use->id);
      own.back() = camera ? "(" + choice + ")" : choice;
    } else {
      own.push_back(OwnUsage(*use));
    }
    previous = use;
  }
  if (!camera) {
    for (std::string& part : own) part = "[" + part + "]";
  }
  const std::string next = "\n" + std::string(indent, ' ');
  std::string synopsis;
  if (camera) {
    synopsis = "(" + WithValue(OptionId::Format) + " | " + WithValue(OptionId::Size) + ") " +
               focal + " [" + WithValue(OptionId::Coc) + "]";
  }
  std::size_t column = indent + synopsis.size();
  for (const std::string& part : own) {
    if (column + 1 + part.size() > kUsageWidth) {
      synopsis += next + part;
      column = indent + part.size();
    } else {
      synopsis += (synopsis.empty() ? "" : " ") + part;
      column += 1 + part.size();
    }
  }
  synopsis += next + "[" + WithValue(OptionId::Separator) + "]";
  if (rows) synopsis += " [" + Name(OptionId::Csv) + " | " + Name(OptionId::Json) + "]";
  if (Takes(kFileCommands, command)) synopsis += " FILE...";
  return synopsis;
}

std::string OptionsHelp(Command command, Language language) {
  std::string help;
  for (const OptionUse* use : UsesOf(command)) {
    std::string line = "  " + WithValue(use->id);
    line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
    for (const char ch : Translated(language, "console", use->help)) {
      line += ch;
      if (ch == '\n') line += std::string(kHelpColumn, ' ');
    }
    help += line + "\n";
    if (use->id == OptionId::Format) help += FormatEntries();
  }
  return help;
}

}  // namespace calvora
