// Every way of closing the main window saves the inputs; a failed save keeps the window open
// and the next close tries again.
#include <QCloseEvent>

#include "tests/ui/window_fixture.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

constexpr char kFirstRunFile[] = "8\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n10\r\n0\r\n";

struct CloseCase {
  const char* name;
  void (*close)(BaseWindow&);
};

class ClosePathTest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePathTest, SavesTheInputsAndEnds) {
  BaseWindow& w = createShown();
  GetParam().close(w);
  EXPECT_TRUE(w.isHidden());
  QFile saved(path("UserCfg.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray(kFirstRunFile));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ClosePathTest,
    ::testing::Values(
        CloseCase{"CloseButtonClicked",
                  [](BaseWindow& w) { QTest::mouseClick(w.BitBtn2, Qt::LeftButton); }},
        CloseCase{"AltF", [](BaseWindow& w) { QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier); }},
        // The close box, the system menu, Alt+F4 and the task bar all reach the window as a
        // close request from the window system.
        CloseCase{"CloseRequestFromTheDesktop", [](BaseWindow& w) { w.windowHandle()->close(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, FailedSaveKeepsTheWindowOpenAndTheNextCloseTriesAgain) {
  BaseWindow& w = createShown();
  std::vector<std::string> reported;
  w.setErrorBox([&reported](const std::string& message) { reported.push_back(message); });
  // A folder in the file's place: no user, root included, can create the file.
  ASSERT_TRUE(QDir(path("")).mkdir("UserCfg.txt"));

  w.close();
  EXPECT_FALSE(w.isHidden());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], "Impossible de créer le fichier UserCfg.txt");

  ASSERT_TRUE(QDir(path("")).rmdir("UserCfg.txt"));
  w.close();
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_TRUE(QFile::exists(path("UserCfg.txt")));
}

// The English window says so in English, the file's name put in its place.
TEST_F(WindowTest, FailedSaveIsReportedInTheWindowsLanguage) {
  UseLanguage(Language::English);
  BaseWindow& w = createShown();
  std::vector<std::string> reported;
  w.setErrorBox([&reported](const std::string& message) { reported.push_back(message); });
  ASSERT_TRUE(QDir(path("")).mkdir("UserCfg.txt"));
  w.close();
  UseLanguage(Language::French);
  EXPECT_EQ(reported, std::vector<std::string>{"Cannot create the file UserCfg.txt"});
  ASSERT_TRUE(QDir(path("")).rmdir("UserCfg.txt"));
}

}  // namespace
}  // namespace calvora
