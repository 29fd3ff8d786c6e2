// The help window on the offscreen platform: layout, loading, the modal loop, and what it keeps
// between showings.
#include "help/page_aide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

namespace calvora {
namespace {

// Runs `during` inside the window's modal loop, then closes it through its frame.
void ShowModalAndRun(TPageAide& page, std::function<void()> during) {
  // ShowModal does not return until the window is closed, so the work has to be queued before it
  // is called. The zero timer fires once the modal loop runs. The lambda keeps its own copy of
  // `during`.
  QTimer::singleShot(0, &page, [&page, during] {
    during();
    page.close();
  });
  page.ShowModal();
}

// Returns the message of the failure, or an empty text when the document loads, so an expected
// message also proves that loading threw.
std::string LoadError(const QString& name) {
  TPageAide page(nullptr, name);
  try {
    page.FormCreate();
  } catch (const std::runtime_error& e) {
    // Checked here because the window is gone once the function returns. EXPECT is needed: the
    // ASSERT forms do not compile in a function that returns a value.
    EXPECT_TRUE(page.InfoAide->document()->isEmpty());
    return e.what();
  }
  return "";
}

TEST(PageAideLayout, CaptionFrameAndSizes) {
  TPageAide page;
  // Computes the geometries at once; without a showing they would not be laid out yet.
  page.layout()->activate();
  EXPECT_EQ(page.windowTitle(), QStringLiteral("Aide"));
  // Equal minimum and maximum sizes fix the window's size. The viewer's 641 rows and the panel's
  // 33 add up to the 674.
  EXPECT_EQ(page.minimumSize(), QSize(711, 674));
  EXPECT_EQ(page.maximumSize(), QSize(711, 674));
  const Qt::WindowFlags flags = page.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(page.InfoAide->geometry(), QRect(0, 0, 711, 641));
  EXPECT_EQ(page.Auteur->geometry(), QRect(0, 641, 711, 33));
}

TEST(PageAideLayout, PanelCarriesABoldCentredNoticeOnARaisedBevel) {
  TPageAide page;
  EXPECT_TRUE(page.Auteur->text().contains(QStringLiteral("2026")));
  EXPECT_TRUE(page.Auteur->text().contains(QStringLiteral("GPL 3 ou ultérieure")));
  EXPECT_TRUE(page.Auteur->font().bold());
  EXPECT_EQ(page.Auteur->alignment(), Qt::AlignCenter);
  EXPECT_EQ(page.Auteur->frameShape(), QFrame::Panel);
  EXPECT_EQ(page.Auteur->frameShadow(), QFrame::Raised);
  EXPECT_EQ(page.Auteur->lineWidth(), 1);
  EXPECT_EQ(page.Auteur->focusPolicy(), Qt::NoFocus);
}

TEST(PageAideLayout, ViewerIsAnEditableWrappingViewOnTheTooltipColour) {
  TPageAide page;
  EXPECT_FALSE(page.InfoAide->isReadOnly());
  EXPECT_EQ(page.InfoAide->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(page.InfoAide->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(page.InfoAide->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Compared with the palette's own colour rather than a fixed one, so the test holds under any
  // theme.
  EXPECT_EQ(page.InfoAide->palette().color(QPalette::Base),
            page.palette().color(QPalette::ToolTipBase));
}

class PageAideLoading : public testing::TestWithParam<const char*> {};

TEST_P(PageAideLoading, FindsTheDocumentWhateverTheCase) {
  TPageAide page(nullptr, QString::fromUtf8(GetParam()));
  page.FormCreate();
  EXPECT_TRUE(page.InfoAide->toPlainText().startsWith(QStringLiteral("Profondeur de champ\n")));
  // The caret must be at the start, whatever loading did to it; the typing test below relies on
  // this too.
  EXPECT_EQ(page.InfoAide->textCursor().position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, PageAideLoading, testing::Values("Aide", "AIDE", "aide", "aIdE"));

TEST(PageAideLoading, MissingResourceNamesItAndLeavesTheViewerEmpty) {
  EXPECT_EQ(LoadError(QStringLiteral("Absente")), "Ressource Absente non trouvée");
}

TEST(PageAideLoading, BinaryDataAreAStreamError) {
  // Unlike the message for a missing resource, this one does not name the resource.
  EXPECT_EQ(LoadError(QStringLiteral("BINAIRE")), "Erreur au chargement du flux");
}

TEST(PageAideLoading, PlainTextIsShownAsIs) {
  TPageAide page(nullptr, QStringLiteral("texte"));
  page.FormCreate();
  EXPECT_EQ(page.InfoAide->toPlainText(), QStringLiteral("Première ligne\nSeconde ligne"));
}

// A stand-in for the main window, with a button and an edit that count what reaches them.
class PageAideModal : public testing::Test {
 protected:
  void SetUp() override {
    main_.resize(300, 120);
    button_ = new QPushButton(QStringLiteral("Bouton"), &main_);
    button_->setGeometry(10, 10, 100, 30);
    edit_ = new QLineEdit(&main_);
    edit_->setGeometry(10, 60, 100, 24);
    main_.show();
    main_.activateWindow();
    // Focus and key input depend on the window being active, so nothing is tried before it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    edit_->setFocus();
    page_.FormCreate();
  }

  // Clicks the button and types into the edit through the window system, as a user would.
  void clickAndType() {
    // The button is a direct child of main_, so its geometry is already in the window's
    // coordinates: the click lands at (59, 24).
    QTest::mouseClick(main_.windowHandle(), Qt::LeftButton, {}, button_->geometry().center());
    edit_->setFocus();  // the click may have given the focus to the button
    QTest::keyClick(main_.windowHandle(), Qt::Key_X);
  }

  // The order matters: page_ is declared last, so it is destroyed first and leaves main_'s
  // children. Otherwise main_ would delete a member as its child. The button and the edit are on
  // the heap and belong to main_.
  QWidget main_;
  QPushButton* button_ = nullptr;
  QLineEdit* edit_ = nullptr;
  TPageAide page_{&main_};
};

TEST_F(PageAideModal, MainWindowTakesNoInputWhileShownAndIsActiveAfter) {
  QSignalSpy clicks(button_, &QPushButton::clicked);
  bool shown = false;
  ShowModalAndRun(page_, [&] {
    // Noted inside the loop and checked after it, since the window is hidden again by then.
    shown = page_.isVisible() && QApplication::activeModalWidget() == &page_;
    clickAndType();
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(edit_->text(), QString());
  EXPECT_FALSE(page_.isVisible());
  // Activation comes back through events, so it has to be waited for.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
  EXPECT_EQ(QApplication::activeWindow(), &main_);
  // The same input reaches the main window once the help is closed.
  clickAndType();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(edit_->text(), QStringLiteral("x"));
}

TEST_F(PageAideModal, ViewerHasTheFocusWhenShown) {
  bool focused = false;
  // The focus arrives with the window's activation, which may come after the timer has fired,
  // hence the wait of up to a second.
  ShowModalAndRun(
      page_, [&] { focused = QTest::qWaitFor([&] { return page_.InfoAide->hasFocus(); }, 1000); });
  EXPECT_TRUE(focused);
}

TEST_F(PageAideModal, EscapeDoesNotClose) {
  bool stillShown = false;
  ShowModalAndRun(page_, [&] {
    QTest::keyClick(page_.windowHandle(), Qt::Key_Escape);
    // Must be read here, before ShowModalAndRun closes the window itself.
    stillShown = page_.isVisible();
  });
  EXPECT_TRUE(stillShown);
}

TEST_F(PageAideModal, CentredFirstThenWhereItWasLeft) {
  QPoint first;
  ShowModalAndRun(page_, [&] {
    // The first position is taken before the move, which sets the place the second showing must
    // keep.
    first = page_.frameGeometry().topLeft();
    page_.move(40, 30);
  });
  // Centred on the screen, not on the main window, give or take the frame's few pixels, which
  // the window system adds only once the window is shown.
  const QRect screen = main_.screen()->geometry();
  const QPoint centred((screen.width() - page_.frameGeometry().width()) / 2,
                       (screen.height() - page_.frameGeometry().height()) / 2);
  // The limit applies to the horizontal and vertical offsets added together.
  EXPECT_LE((first - centred).manhattanLength(), 8) << first.x() << "," << first.y();
  QPoint second;
  ShowModalAndRun(page_, [&] { second = page_.pos(); });
  EXPECT_EQ(second, QPoint(40, 30));
}

TEST_F(PageAideModal, ScrollCaretSelectionAndEditsKeptBetweenShowings) {
  QScrollBar* bar = page_.InfoAide->verticalScrollBar();
  int scrolled = -1;
  ShowModalAndRun(page_, [&] {
    // The caret is at 0 after loading, so the text goes in front of the document's first word.
    QTest::keyClicks(page_.InfoAide, QStringLiteral("Ajout "));
    QTextCursor selection = page_.InfoAide->textCursor();
    selection.setPosition(10);
    // The first call sets both ends to 10; this one moves the caret to 15 and leaves the anchor.
    selection.setPosition(15, QTextCursor::KeepAnchor);
    page_.InfoAide->setTextCursor(selection);
    // Scrolled after the selection is set, because setting the cursor can bring the caret into
    // view and undo the scrolling.
    bar->setValue(bar->maximum());
    scrolled = bar->value();
  });
  // With a document too short to scroll, comparing 0 with 0 below would prove nothing.
  ASSERT_GT(scrolled, 0);
  int scroll = -1;
  int anchor = -1;
  int position = -1;
  ShowModalAndRun(page_, [&] {
    // The viewer hides its selection while it lacks the focus, so the anchor and caret are
    // meaningful only after activation.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page_));
    scroll = bar->value();
    anchor = page_.InfoAide->textCursor().anchor();
    position = page_.InfoAide->textCursor().position();
  });
  EXPECT_EQ(scroll, scrolled);
  EXPECT_EQ(anchor, 10);
  EXPECT_EQ(position, 15);
  EXPECT_TRUE(page_.InfoAide->toPlainText().startsWith(QStringLiteral("Ajout Profondeur")));
}

TEST(HelpViewer, HidesItsSelectionWithoutTheFocusAndBringsItBack) {
  QWidget window;
  auto* viewer = new HelpViewer(&window);
  auto* other = new QLineEdit(&window);
  viewer->setGeometry(0, 0, 200, 60);
  other->setGeometry(0, 70, 200, 24);
  // Each of the forty letters becomes a line, which makes the text far taller than the 60 pixels
  // of the viewer.
  viewer->setPlainText(QString(40, u'l').replace(u'l', QStringLiteral("ligne\n")));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  viewer->setFocus();
  QTextCursor selection(viewer->document());
  selection.setPosition(2);
  selection.setPosition(4, QTextCursor::KeepAnchor);
  viewer->setTextCursor(selection);
  // The selection is in the first line and the view at the bottom, so bringing the selection back
  // must not scroll to it.
  viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum());
  const int scroll = viewer->verticalScrollBar()->value();

  other->setFocus();
  // Losing the focus must clear the visible selection without moving the view.
  EXPECT_FALSE(viewer->textCursor().hasSelection());
  EXPECT_EQ(viewer->verticalScrollBar()->value(), scroll);

  viewer->setFocus();
  // Both ends are checked, since a selection rebuilt backwards would cover the same text with the
  // caret at the wrong end.
  EXPECT_EQ(viewer->textCursor().anchor(), 2);
  EXPECT_EQ(viewer->textCursor().position(), 4);
  EXPECT_EQ(viewer->verticalScrollBar()->value(), scroll);
}

}  // namespace
}  // namespace calvora
