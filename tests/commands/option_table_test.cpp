// The option table: one row per option, each use complete in both languages, and every command's
// options as the console parses them and its help lists them.
#include "commands/option_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "commands/planning_command.h"

namespace {

using calvora::Command;
using calvora::OptionId;
using calvora::OptionUse;

TEST(OptionTable, EachOptionHasOneRowWithItsOwnKeyAndName) {
  std::set<std::string> keys, names;
  for (int k = 0; k < calvora::kOptionIdCount; ++k) {
    const calvora::Option& o = calvora::OptionOf(static_cast<OptionId>(k));
    EXPECT_EQ(o.id, static_cast<OptionId>(k));
    EXPECT_EQ("--" + std::string(o.key), o.name);
    EXPECT_FALSE(o.word.empty()) << o.name;
    keys.insert(std::string(o.key));
    names.insert(std::string(o.name));
  }
  EXPECT_EQ(calvora::Options().size(), static_cast<std::size_t>(calvora::kOptionIdCount));
  EXPECT_EQ(keys.size(), calvora::Options().size());
  EXPECT_EQ(names.size(), calvora::Options().size());
}

// What a form and the console's help need of every use; a command takes each option once, its
// own options before the shared ones, as its help lists them.
TEST(OptionTable, EachUseIsCompleteAndEachCommandTakesAnOptionOnce) {
  for (const OptionUse& use : calvora::OptionUses()) {
    const std::string name(calvora::OptionOf(use.id).name);
    EXPECT_NE(use.commands, 0u) << name;
    EXPECT_FALSE(use.help.empty()) << name;
    EXPECT_FALSE(use.label.empty()) << name;
    EXPECT_FALSE(use.hint.empty()) << name;
    EXPECT_EQ(use.label2.empty(), calvora::ValueCount(use.kind) != 2) << name;
    for (const std::string_view french : {use.label, use.label2, use.hint}) {
      EXPECT_EQ(french.find("--"), std::string_view::npos) << french;
    }
  }
  for (const calvora::PlanningCommand* command : calvora::PlanningCommands()) {
    const Command c = command->id;
    std::set<OptionId> seen;
    bool shared = false;
    for (const OptionUse* use : calvora::UsesOf(c)) {
      EXPECT_TRUE(seen.insert(use->id).second) << command->name;
      EXPECT_FALSE(shared && !calvora::IsShared(*use)) << command->name << ": own after shared";
      shared = calvora::IsShared(*use);
    }
    EXPECT_TRUE(seen.count(OptionId::Help)) << command->name;
  }
}

// Each option a command takes by the table is in its help and is accepted by its parser (the run
// then fails on something else, or not at all); an option of the table that the command does not
// take is refused as unknown.
TEST(OptionTable, TheConsoleParsesAndListsWhatTheTableSays) {
  for (const calvora::PlanningCommand* planning : calvora::PlanningCommands()) {
    const Command c = planning->id;
    const std::string command(planning->name);
    const std::string help = calvora::RunPlanning(std::vector<std::string>{command, "--help"}).out;
    for (const calvora::Option& o : calvora::Options()) {
      if (o.id == OptionId::Help) continue;
      const OptionUse* taken = nullptr;
      for (const OptionUse* use : calvora::UsesOf(c)) {
        if (use->id == o.id) taken = use;
      }
      const bool takes = taken != nullptr;
      std::vector<std::string> args{command, std::string(o.name)};
      for (int v = 0; takes && v < calvora::ValueCount(taken->kind); ++v) args.push_back("1");
      const calvora::PlanningRun r = calvora::RunPlanning(args, calvora::Language::English);
      const std::string unknown =
          "calvora-calc " + command + ": " + std::string(o.name) + ": unknown option\n";
      EXPECT_EQ(r.err.rfind(unknown, 0) == 0, !takes) << command << " " << o.name << ": " << r.err;
      EXPECT_EQ(help.find("\n  " + std::string(o.name) + " ") != std::string::npos, takes)
          << command << " " << o.name;
    }
  }
}

}  // namespace
