// The application's title from the executable's name, the error box, and the windows of the
// start-up.
#include "app/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include "tests/ui/window_fixture.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

struct TitleCase {
  const char* name;
  const char* path;
  const char* title;
};

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheExecutableName) {
  EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    ::testing::Values(TitleCase{"MixedCaseWithExtension", "/opt/AbcDef.exe", "Abcdef"},
                      TitleCase{"FirstLetterKeepsItsCase", "/usr/bin/calvora", "calvora"},
                      TitleCase{"UpperCaseName", "/opt/CALVORA", "Calvora"},
                      TitleCase{"CutAtTheFirstDot", "/a.b/Calvora.tar.gz", "Calvora"},
                      TitleCase{"DotInFolderOnly", "/home/x.y/Prog", "Prog"},
                      TitleCase{"AccentedLetters", "/x/ÉTÉ.bin", "Été"},
                      TitleCase{"NameStartsWithDot", "/x/.hidden", ""}),
    [](const auto& row) { return std::string(row.param.name); });

struct MessageCase {
  const char* name;
  const char* message;
  const char* text;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<MessageCase> {};

// A full stop follows a message whose last character sorts after '.'.
TEST_P(ErrorBoxTextTest, AddsAFullStopByTheLastCharacter) {
  EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    ::testing::Values(MessageCase{"Letter", "Impossible de créer le fichier UserCfg.txt",
                                  "Impossible de créer le fichier UserCfg.txt."},
                      MessageCase{"AccentedLetter", "Ressource Aide non trouvée",
                                  "Ressource Aide non trouvée."},
                      MessageCase{"Digit", "Erreur 42", "Erreur 42."},
                      MessageCase{"SlashSortsAfterDot", "a/", "a/."},
                      MessageCase{"FullStopAlready", "Fini.", "Fini."},
                      MessageCase{"ExclamationSortsBefore", "Attention !", "Attention !"},
                      MessageCase{"TrailingBlank", "Erreur ", "Erreur "},
                      MessageCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ErrorBoxTest, HasTheTitleAsCaptionAStopIconAndOneOkButton) {
  QApplication::setApplicationName("Calvora");
  const auto box = MakeErrorBox("Ressource Aide non trouvée");
  EXPECT_EQ(box->windowTitle(), "Calvora");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->text(), QString::fromUtf8("Ressource Aide non trouvée."));
}

using StartUpTest = WindowTest;

// Aide shows the help window modally over the main window, with its document, even when pressed
// before the first frame's deferred work has created it.
TEST_F(StartUpTest, HelpButtonShowsTheHelpWindowModally) {
  Windows windows;
  windows.Base.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.Base));

  bool shownModally = false;
  QString shownText;
  EXPECT_FALSE(windows.HasPageAide());
  QTimer::singleShot(0, &windows.Base, [&] {
    shownModally = windows.PageAide().isVisible() && windows.PageAide().isModal();
    shownText = windows.PageAide().InfoAide->toPlainText();
    windows.PageAide().close();
  });
  QTest::mouseClick(windows.Base.Aide, Qt::LeftButton);
  EXPECT_TRUE(shownModally);
  EXPECT_TRUE(shownText.startsWith(QStringLiteral("Profondeur de champ")))
      << shownText.left(40).toStdString();
  EXPECT_TRUE(windows.PageAide().isHidden());
  EXPECT_FALSE(windows.Base.isHidden());
}

// In English the help window, its document and its notice are the English ones.
TEST_F(StartUpTest, InEnglishTheHelpIsInEnglish) {
  UseLanguage(Language::English);
  Windows windows;
  TPageAide& page = windows.PageAide();
  page.ShowDocument();
  UseLanguage(Language::French);
  EXPECT_EQ(page.windowTitle(), "Help");
  EXPECT_TRUE(page.InfoAide->toPlainText().startsWith(QStringLiteral("Depth of field")))
      << page.InfoAide->toPlainText().left(40).toStdString();
  EXPECT_EQ(page.Auteur->text(),
            QString::fromUtf8("Calvora  -  © 2026 the Calvora authors  -  free software, licence "
                              "GNU GPL 3 or later"));
}

// A help document that cannot be found is reported in the error box when the help window is
// made; the help window then shows an empty viewer.
TEST_F(StartUpTest, UnreadableHelpDocumentIsReportedInTheErrorBox) {
  Windows windows(QStringLiteral("Absente"));
  QString boxText;
  QString boxTitle;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxText = box->text();
      boxTitle = box->windowTitle();
      box->accept();
    }
  });
  poll.start(10);
  QApplication::setApplicationName("Calvora");
  TPageAide& page = windows.PageAide();
  EXPECT_EQ(boxText, QString::fromUtf8("Ressource Absente non trouvée."));
  EXPECT_EQ(boxTitle, "Calvora");
  EXPECT_TRUE(page.InfoAide->toPlainText().isEmpty());
}

// What the first frame does not show waits for it: the help window is created, hidden and with its
// document, and the application gets its icon, once the main window has been drawn.
TEST_F(StartUpTest, HelpDocumentAndIconFollowTheFirstFrame) {
  QApplication::setWindowIcon(QIcon());
  Windows windows;
  EXPECT_FALSE(windows.HasPageAide());
  EXPECT_TRUE(QApplication::windowIcon().isNull());
  ShowMainWindow(windows);
  ASSERT_TRUE(QTest::qWaitFor([&] { return windows.HasPageAide(); }));
  EXPECT_TRUE(windows.PageAide().isHidden());
  EXPECT_TRUE(
      windows.PageAide().InfoAide->toPlainText().startsWith(QStringLiteral("Profondeur de champ")));
  EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
}

}  // namespace
}  // namespace calvora
