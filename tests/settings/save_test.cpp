// Closing: the bytes written, the refusals that keep the window open and Cfg present, a write
// failing part way, and a close after Cfg was released.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/settings/settings_fixture.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

class SaveTest : public testing::Test {
 protected:
  ScopedTempDir dir_;
  Window w_;
};

TEST_F(SaveTest, FirstCloseCreatesTheDefaultFile) {
  w_.Create();
  FormClose(w_.base);
  EXPECT_EQ(ReadBytes("UserCfg.txt"), kDefaultFile);
  EXPECT_EQ(kDefaultFile.size(), 25u);
  EXPECT_FALSE(w_.base.Cfg);
  EXPECT_EQ(DirectoryEntries("."), std::set<std::string>{"UserCfg.txt"});
}

TEST_F(SaveTest, SaveWritesTheCurrentInputs) {
  w_.Create();
  w_.controls.setItemIndex(List::Format, 12);
  w_.controls.setItemIndex(List::Focale, 21);
  w_.controls.setItemIndex(List::Ouverture, 0);
  w_.controls.setText(Edit::FocDiff, "35");
  w_.controls.setText(Edit::FrmH, "4,5");
  w_.controls.setText(Edit::FrmV, "3");
  w_.controls.setText(Edit::CConf, "0,05");
  w_.controls.setText(Edit::Distance, "2,5");
  w_.controls.setRadioIndex(1);
  FormClose(w_.base);
  EXPECT_EQ(ReadBytes("UserCfg.txt"), "12\r\n21\r\n0\r\n35\r\n4,5\r\n3\r\n0,05\r\n2,5\r\n1\r\n");
}

// An edit's text with a line break or a byte 0 (a paste can bring them) keeps one line of the
// file, so the lines after it stay in place.
TEST_F(SaveTest, LineBreaksAndZeroBytesInTextsBecomeBlanks) {
  w_.Create();
  w_.controls.setText(Edit::FocDiff, "a\r\nb");
  w_.controls.setText(Edit::FrmH, "c\rd");
  w_.controls.setText(Edit::FrmV, "e\nf");
  w_.controls.setText(Edit::CConf, std::string("g\0h", 3));
  FormClose(w_.base);
  const std::string written = "8\r\n11\r\n5\r\na  b\r\nc d\r\ne f\r\ng h\r\n10\r\n0\r\n";
  EXPECT_EQ(ReadBytes("UserCfg.txt"), written);

  Window next;
  next.Create();
  EXPECT_EQ(next.controls.text(Edit::CConf), "g h");
  EXPECT_EQ(SettingsContent(next.controls), written);
}

// A file that existed keeps its permissions across the replace.
TEST_F(SaveTest, ReplaceKeepsThePermissions) {
  WriteBytes("UserCfg.txt", "old");
  fs::permissions("UserCfg.txt",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  w_.Create();
  FormClose(w_.base);
  EXPECT_EQ(ReadBytes("UserCfg.txt"), kDefaultFile);
  EXPECT_EQ(fs::status("UserCfg.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What stands in the way of the save, and how it is taken away again.
struct Obstacle {
  const char* name;
  const char* fileName;
  void (*put)(const char* fileName);
  void (*remove)(const char* fileName);
};

void MakeReadOnly(const char* file) {
  fs::permissions(file, fs::perms::owner_read);
}
void MakeWritable(const char* file) {
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}
fs::path DirectoryOf(const char* file) {
  const fs::path parent = fs::path(file).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}
void LockDirectory(const char* file) {
  fs::permissions(DirectoryOf(file), fs::perms::owner_read | fs::perms::owner_exec);
}
void UnlockDirectory(const char* file) {
  fs::permissions(DirectoryOf(file), fs::perms::owner_all);
}

const Obstacle kObstacles[] = {
    {"ReadOnlyFile", "UserCfg.txt", MakeReadOnly, MakeWritable},
    {"UnwritableCurrentDirectory", "UserCfg.txt", LockDirectory, UnlockDirectory},
    {"UnwritableDirectoryOfAPath", "sub/UserCfg.txt", LockDirectory, UnlockDirectory},
};

// Failure messages name the row.
void PrintTo(const Obstacle& row, std::ostream* os) {
  *os << row.name;
}

class BlockedSaveTest : public testing::TestWithParam<Obstacle> {
 protected:
  ScopedTempDir dir_;
};

// Runs as root too: a write permission bit must be set, whatever access(2) grants root.
TEST_P(BlockedSaveTest, RefusedOnEveryCloseUntilTheCauseIsGone) {
  const Obstacle& o = GetParam();
  const std::string old = "12\r\n21\r\n3\r\n35\r\n4,5\r\n3\r\n0,05\r\n2,5\r\n0\r\n";
  fs::create_directories(DirectoryOf(o.fileName));
  WriteBytes(o.fileName, old);
  o.put(o.fileName);

  Window w;
  w.base.FormCreate([&](TBase& b) { LoadSettings(b, o.fileName); });
  EXPECT_EQ(w.controls.itemIndex(List::Format), 12) << "a read-only file still loads";
  w.controls.setText(Edit::Distance, "7");

  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      FormClose(w.base, o.fileName);
      ADD_FAILURE() << "the save went through";
    } catch (const SettingsError& e) {
      EXPECT_EQ(e.what(), "Impossible de créer le fichier " + std::string(o.fileName));
    }
    EXPECT_TRUE(w.base.Cfg);
    EXPECT_EQ(ReadBytes(o.fileName), old);
  }

  o.remove(o.fileName);
  FormClose(w.base, o.fileName);
  EXPECT_EQ(ReadBytes(o.fileName), "12\r\n21\r\n3\r\n35\r\n4,5\r\n3\r\n0,05\r\n7\r\n0\r\n");
  EXPECT_FALSE(w.base.Cfg);
  EXPECT_EQ(DirectoryEntries(DirectoryOf(o.fileName)), std::set<std::string>{"UserCfg.txt"});
}

INSTANTIATE_TEST_SUITE_P(Obstacles, BlockedSaveTest, testing::ValuesIn(kObstacles),
                         [](const auto& row) { return std::string(row.param.name); });

// A disk that fills up part way: half the bytes go out, then the write fails.
bool WriteHalfThenFail(int fd, std::string_view bytes) {
  WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  return false;
}

TEST_F(SaveTest, WriteFailingPartWayLeavesTheOldFile) {
  const std::string old = "3\r\n11\r\n5\r\nabc\r\n\r\n\r\n\r\n10\r\n0\r\n";
  WriteBytes("UserCfg.txt", old);
  w_.Create();
  w_.controls.setText(Edit::FocDiff, "a longer text than before");

  try {
    FormClose(w_.base, "UserCfg.txt", WriteHalfThenFail);
    ADD_FAILURE() << "the save went through";
  } catch (const SettingsError& e) {
    EXPECT_STREQ(e.what(), "Erreur d'écriture dans le flux");
  }
  EXPECT_EQ(ReadBytes("UserCfg.txt"), old);
  EXPECT_TRUE(w_.base.Cfg);
  EXPECT_EQ(DirectoryEntries("."), std::set<std::string>{"UserCfg.txt"});

  FormClose(w_.base);
  EXPECT_EQ(ReadBytes("UserCfg.txt"),
            "3\r\n11\r\n5\r\na longer text than before\r\n\r\n\r\n\r\n10\r\n0\r\n");
}

// A close that comes after a completed save (before the application has ended) finds Cfg
// released and writes nothing.
TEST_F(SaveTest, CloseAfterReleaseWritesNothing) {
  w_.Create();
  FormClose(w_.base);
  fs::remove("UserCfg.txt");
  w_.controls.setText(Edit::Distance, "3");

  EXPECT_NO_THROW(FormClose(w_.base));
  EXPECT_FALSE(w_.base.Cfg);
  EXPECT_FALSE(ReadBytes("UserCfg.txt"));
}

}  // namespace
}  // namespace calvora
