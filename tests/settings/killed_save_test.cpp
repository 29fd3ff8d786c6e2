// A save killed in the middle of writing: the old file survives, and the temporary file it
// leaves is removed by the next successful save, which touches nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "settings/temporary_files.h"
#include "tests/settings/settings_fixture.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "3\r\n11\r\n5\r\nabc\r\n\r\n\r\n\r\n10\r\n0\r\n";

// The process dies as from SIGKILL after half the bytes, as when the machine's user kills it.
bool WriteHalfThenDie(int fd, std::string_view bytes) {
  WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  raise(SIGKILL);
  return false;
}

bool WriteHalfThenFail(int fd, std::string_view bytes) {
  WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  return false;
}

// A pid that no process has any more: a child that has ended and been waited for.
pid_t DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class KilledSaveTest : public testing::TestWithParam<const char*> {
 protected:
  ScopedTempDir dir_;
};

TEST_P(KilledSaveTest, OldFileSurvivesAndTheNextSaveRemovesTheLitter) {
  const std::string fileName = GetParam();
  const fs::path folder =
      fs::path(fileName).parent_path().empty() ? fs::path(".") : fs::path(fileName).parent_path();
  fs::create_directories(folder);
  WriteBytes(fileName, kOld);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Window w;
    w.base.FormCreate([&](TBase& b) { LoadSettings(b, fileName); });
    w.controls.setText(Edit::FocDiff, "a longer text than before");
    try {
      FormClose(w.base, fileName, WriteHalfThenDie);
    } catch (...) {
    }
    _exit(1);  // not reached when the writer killed the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  const std::string litter = fs::path(TemporaryName(fileName, child, 0)).filename();
  EXPECT_EQ(ReadBytes(fileName), kOld);
  EXPECT_EQ(DirectoryEntries(folder), (std::set<std::string>{"UserCfg.txt", litter}));

  Window w;
  w.base.FormCreate([&](TBase& b) { LoadSettings(b, fileName); });
  w.controls.setText(Edit::Distance, "7");
  FormClose(w.base, fileName);
  EXPECT_EQ(ReadBytes(fileName), "3\r\n11\r\n5\r\nabc\r\n\r\n\r\n\r\n7\r\n0\r\n");
  EXPECT_EQ(DirectoryEntries(folder), std::set<std::string>{"UserCfg.txt"});
}

INSTANTIATE_TEST_SUITE_P(Places, KilledSaveTest, testing::Values("UserCfg.txt", "sub/UserCfg.txt"),
                         [](const auto& row) {
                           return std::string(row.index == 0 ? "CurrentFolder" : "SubFolder");
                         });

// Only the temporary files of dead processes go, and only after a save that succeeded.
TEST(StaleTemporariesTest, SaveRemovesOnlyTemporariesOfDeadProcesses) {
  ScopedTempDir dir;
  const std::string dead = std::to_string(DeadPid());
  const std::string running = std::to_string(getppid());
  const std::set<std::string> stay = {
      "UserCfg.txt." + running + ".0.tmp",  // its process may still rename it
      "UserCfg.txt." + dead + ".0",
      "UserCfg.txt." + dead + ".x.tmp",
      "UserCfg.txt." + dead + "..tmp",
      "UserCfg.txt.0" + dead + ".0.tmp",
      "UserCfg.txt.-" + dead + ".0.tmp",
      "UserCfg.txt." + dead + ".0.tmp.bak",
      "UserCfg.txt" + dead + ".0.tmp",
      "Other.txt." + dead + ".0.tmp",
      "notes.txt",
  };
  const std::set<std::string> go = {"UserCfg.txt." + dead + ".0.tmp",
                                    "UserCfg.txt." + dead + ".12.tmp"};
  for (const std::string& name : stay) WriteBytes(name, "x");
  for (const std::string& name : go) WriteBytes(name, "x");
  const std::string folderWithTheName = "UserCfg.txt." + dead + ".1.tmp";
  fs::create_directory(folderWithTheName);

  std::set<std::string> before = DirectoryEntries(".");
  Window w;
  w.Create();
  EXPECT_THROW(FormClose(w.base, "UserCfg.txt", WriteHalfThenFail), SettingsError);
  EXPECT_EQ(DirectoryEntries("."), before) << "a failed save removes nothing";

  FormClose(w.base);
  std::set<std::string> after = stay;
  after.insert({"UserCfg.txt", folderWithTheName});
  EXPECT_EQ(DirectoryEntries("."), after);
}

}  // namespace
}  // namespace calvora
