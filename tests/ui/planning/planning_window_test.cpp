// The Planification window as a user meets it: how it opens (Ctrl+P, the main window's context
// menu, --planification), results following every keystroke, refusals at their field after a
// pause or on leaving it, the camera following the calculator until edited, its settings kept
// beside an unchanged "UserCfg.txt", closing with the main window, names for screen readers.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "commands/planning.h"
#include "tests/ui/planning/planning_fixture.h"
#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/planning/body_field.h"
#include "ui/planning/field_block.h"
#include "ui/planning/photo_tool.h"
#include "ui/planning/planning_link.h"

namespace calvora {
namespace {

// Reads the file whole, as stored. A file that cannot be opened gives the same empty array as an
// empty one, so a caller comparing two results must first check that one of them holds something.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window is absent after start() and made by the shortcut. hasWindow() is asserted before
// window() is called, so the checks never rest on what window() does when there is none.
TEST_F(PlanningTest, CtrlPOpensItAndTheContextMenuOffersItAndTheHelp) {
  Windows& w = start();
  EXPECT_FALSE(w.Planning.hasWindow());
  QTest::keyClick(&w.Base, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(w.Planning.hasWindow());
  EXPECT_TRUE(w.Planning.window().isVisible());
  EXPECT_EQ(w.Planning.window().windowTitle(), "Planification");
  // With this policy Qt builds the context menu from the widget's own actions, in their order, so
  // reading actions() checks the menu without popping it up. The whole list is compared: an entry
  // added or moved fails here.
  EXPECT_EQ(w.Base.contextMenuPolicy(), Qt::ActionsContextMenu);
  QStringList entries;
  for (const QAction* a : w.Base.actions()) entries << a->text();
  EXPECT_EQ(entries, (QStringList{"Planification…", "Aide"}));
}

TEST_F(PlanningTest, TheCommandLineOpensItAboveTheMainWindow) {
  Windows& w = start({"calvora", "--planification"});
  EXPECT_TRUE(w.Base.isVisible());
  ASSERT_TRUE(w.Planning.hasWindow());
  EXPECT_TRUE(w.Planning.window().isVisible());
  // Being the child of the main window is what keeps a Qt top-level window above it.
  EXPECT_EQ(w.Planning.window().parentWidget(), &w.Base);
}

// A word without the dashes names a photo: the window opens on the Photo tool, which reads it.
TEST_F(PlanningTest, WithoutTheOptionTheWordIsAPhoto) {
  Windows& w = start({"calvora", "planification"});
  ASSERT_TRUE(w.Planning.hasWindow());
  EXPECT_EQ(w.Planning.window().tabs()->currentWidget(), w.Planning.window().photosPage());
  EXPECT_EQ(w.Planning.window().photos()->files(), std::vector<std::string>{"planification"});
}

TEST_F(PlanningTest, ResultsFollowEveryKeystrokeAndARefusalWaitsForAPause) {
  ToolForm* table = planning().tool("table");
  QLineEdit* apertures = table->field("aperture")->boxes()[0];
  FieldBlock* block = table->field("aperture")->block();
  ASSERT_FALSE(table->results()->empty());
  Type(apertures, "8 1");
  ASSERT_EQ(ShownRows(*table->results()).size(), 8u);  // 2 apertures x 4 distances
  // The box now reads "8 1x": one unreadable value empties the whole table, although 8 alone could
  // still be computed.
  QTest::keyClicks(apertures, "x");
  EXPECT_TRUE(table->results()->empty());
  EXPECT_TRUE(block->refused());
  EXPECT_EQ(block->shownMessage(), "") << "no sentence at every character";
  // The expected sentence comes from the calculation itself, given one --aperture for each
  // blank-separated word of the box, so the field must show the same refusal rather than a wording
  // of its own.
  const PlanningResult expected = ComputePlanning(
      Command::Table, std::vector<std::string>{"--aperture", "8", "--aperture", "1x"});
  ASSERT_TRUE(expected.refused);
  // Polls for up to 3 s, since the sentence appears only once typing has paused; its absence just
  // after the keystroke was checked above.
  QTRY_COMPARE_WITH_TIMEOUT(block->shownMessage(), QString::fromStdString(expected.refusal.message),
                            3000);
  EXPECT_TRUE(block->shownMessage().startsWith("Ouvertures N"))
      << block->shownMessage().toStdString();
  // Back to "8 1": the mark and the sentence go at once, with no pause to wait for, and the 2 x 4
  // = 8 rows return.
  QTest::keyClick(apertures, Qt::Key_Backspace);
  EXPECT_FALSE(block->refused());
  EXPECT_EQ(block->shownMessage(), "");
  EXPECT_EQ(ShownRows(*table->results()).size(), 8u);
}

// The tool's tab is brought to the front first, because the Tab key can only move the focus out of
// a field that is shown. The sentence is then read without any wait, so it must come from leaving
// the field and not from the pause.
TEST_F(PlanningTest, LeavingARefusedFieldShowsItsSentenceAtOnce) {
  ToolForm* plan = planning().tool("plan");
  planning().tabs()->setCurrentIndex(1);
  FieldBlock* block = plan->field("near")->block();
  Type(plan->field("near")->boxes()[0], "0,01");
  EXPECT_TRUE(plan->results()->empty());
  QTest::keyClick(plan->field("near")->boxes()[0], Qt::Key_Tab);
  EXPECT_TRUE(block->shownMessage().contains("au-delà de la focale"))
      << block->shownMessage().toStdString();
}

// A tool shows its output either in a results table or in a chart: a null results() means that
// chart() is the one to ask.
bool ShowsNothing(const ToolForm& tool) {
  return tool.results() != nullptr ? tool.results()->empty() : tool.chart()->shownPicture().empty();
}

TEST_F(PlanningTest, ARefusedCameraFieldEmptiesEveryToolThatTakesIt) {
  PlanningWindow& w = planning();
  Type(w.camera()->field("coc")->boxes()[0], "0,0x");
  for (const ToolForm* tool : w.tools()) EXPECT_TRUE(ShowsNothing(*tool)) << tool->command().name;
  EXPECT_TRUE(w.camera()->field("coc")->block()->refused());
  // An empty box is not a refusal: the tools compute again without the value, and the field's mark
  // goes.
  Type(w.camera()->field("coc")->boxes()[0], "");
  EXPECT_FALSE(w.camera()->field("coc")->block()->refused());
  for (const ToolForm* tool : w.tools()) EXPECT_FALSE(ShowsNothing(*tool)) << tool->command().name;
  // The card takes its focal lengths in its own field, not the camera's.
  Type(w.camera()->field("focal")->boxes()[0], "5O");
  EXPECT_TRUE(ShowsNothing(*w.tool("table")));
  EXPECT_FALSE(ShowsNothing(*w.tool("hyper")));
  EXPECT_TRUE(w.camera()->field("focal")->block()->refused());
  // One bad word refuses the whole list, though 24 reads well, and the mark is now on the card's
  // own field.
  Type(w.tool("hyper")->field("focal")->boxes()[0], "24 x");
  EXPECT_TRUE(ShowsNothing(*w.tool("hyper")));
  EXPECT_TRUE(w.tool("hyper")->field("focal")->block()->refused());
}

TEST_F(PlanningTest, TheCameraFollowsTheCalculatorUntilEditedHere) {
  Windows& w = start();
  PlanningWindow& p = planning();
  Choose(w.Base.Format, 3);
  EXPECT_EQ(p.camera()->field("format")->list()->currentIndex(), 3);
  // The calculator's focal length typed as its last entry's.
  Choose(w.Base.Focale, w.Base.Focale->count() - 1);
  w.Base.FocDiff->setFocus();
  QTest::keyClicks(w.Base.FocDiff, "123");
  // Compared with what the calculator's box holds, not with "123", so the test does not depend on
  // how that box treats the keys typed.
  EXPECT_EQ(p.camera()->field("focal")->boxes()[0]->text(), w.Base.FocDiff->text());
  // Editing one field stops the following for the whole camera: the format, never touched here,
  // stays at 3 when the calculator goes to 5.
  Type(p.camera()->field("focal")->boxes()[0], "35");
  EXPECT_FALSE(p.camera()->following());
  Choose(w.Base.Format, 5);
  EXPECT_EQ(p.camera()->field("format")->list()->currentIndex(), 3);
  EXPECT_EQ(p.camera()->field("focal")->boxes()[0]->text(), "35");
  // The button takes the calculator's present values at once, without waiting for its next change:
  // the format goes from 3 to 5 and the typed 35 is replaced.
  QTest::mouseClick(p.camera()->followButton(), Qt::LeftButton);
  EXPECT_TRUE(p.camera()->following());
  EXPECT_EQ(p.camera()->field("format")->list()->currentIndex(), 5);
  EXPECT_EQ(p.camera()->field("focal")->boxes()[0]->text(), w.Base.FocDiff->text());
}

TEST_F(PlanningTest, ClosingTheMainWindowClosesItAndItsInputsAreKept) {
  // A run that never opens the window, for the main window's settings as they always were.
  start();
  windows_->Base.close();
  const QByteArray unchanged = Bytes(path("UserCfg.txt"));
  // Without this, two missing files would compare equal further down, as Bytes() gives an empty
  // array for both.
  ASSERT_FALSE(unchanged.isEmpty());
  // Removed so that the second run has to write the file again; a copy left from the first would
  // pass the comparison whatever that run did.
  QFile::remove(path("UserCfg.txt"));
  windows_.reset();

  PlanningWindow& p = planning();
  Type(p.tool("table")->field("aperture")->boxes()[0], "2,8 4");
  Type(p.camera()->field("focal")->boxes()[0], "35");
  Choose(p.tool("equivalent")->field("format-b")->list(), 2);
  p.tabs()->setCurrentIndex(4);
  Type(p.camera()->body()->box(), "Nikon D750");
  QTest::keyClick(p.camera()->body()->box(), Qt::Key_Return);
  // Read after the body is entered, so the next run must restore the sides as they then stood,
  // whatever they are.
  const QStringList sides = p.camera()->field("size")->state();
  // The files are checked before windows_ is reset: closing, not destruction, has to hide the
  // window and write the settings.
  windows_->Base.close();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(Bytes(path("UserCfg.txt")), unchanged);
  EXPECT_TRUE(QFile::exists(path("Planification.txt")));
  // Ends the run, and p must not be used after it. The next planning() starts another, which has
  // only the files to restore from.
  windows_.reset();

  PlanningWindow& again = planning();
  EXPECT_EQ(again.tool("table")->field("aperture")->boxes()[0]->text(), "2,8 4");
  EXPECT_EQ(again.camera()->field("focal")->boxes()[0]->text(), "35");
  EXPECT_FALSE(again.camera()->following());
  EXPECT_EQ(again.tool("equivalent")->field("format-b")->list()->currentIndex(), 2);
  EXPECT_EQ(again.tabs()->currentIndex(), 4);
  EXPECT_EQ(again.camera()->body()->box()->text(), "Nikon D750");
  EXPECT_EQ(again.camera()->field("size")->state(), sides);
}

TEST_F(PlanningTest, ADamagedSettingsFileCostsOnlyWhatItLost) {
  QFile file(path("Planification.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Only the aperture line is whole. The first has a value that is neither 0 nor 1, so following
  // keeps its default; the second and last have no "=", so the near distance stays at its opening
  // 2; "=x" has no key. The escape ends at 01 because "g" is not a hexadecimal digit.
  file.write("suivi=peut-etre\n\x01garbage\ntable.aperture=5,6\n=x\nplan.near\n");
  file.close();
  PlanningWindow& p = planning();
  EXPECT_TRUE(p.camera()->following());
  EXPECT_EQ(p.tool("table")->field("aperture")->boxes()[0]->text(), "5,6");
  EXPECT_EQ(p.tool("plan")->field("near")->boxes()[0]->text(), "2");
}

// The window writes no file and names none: the console's printed page, its output formats and
// the photos' tool have no field here.
TEST_F(PlanningTest, TheConsolesFilesAndOutputsHaveNoField) {
  PlanningWindow& p = planning();
  // A copy, since the tools' fields are appended to it below.
  std::vector<OptionField*> fields = p.camera()->fields();
  for (ToolForm* tool : p.tools()) {
    EXPECT_FALSE(Takes(kFileCommands, tool->command().id)) << tool->command().name;
    fields.insert(fields.end(), tool->fields().begin(), tool->fields().end());
  }
  for (const OptionField* f : fields) {
    for (const Kind kind : {Kind::Text, Kind::Word, Kind::Flag, Kind::Character}) {
      EXPECT_NE(f->use().kind, kind) << f->key();
    }
  }
  // field() gives null for a key that has no field.
  EXPECT_EQ(p.tool("table")->field("pdf"), nullptr);
  EXPECT_EQ(p.camera()->field("pdf"), nullptr);
}

TEST_F(PlanningTest, EveryFieldAndResultHasANameForScreenReaders) {
  PlanningWindow& p = planning();
  std::vector<OptionField*> fields = p.camera()->fields();
  for (ToolForm* tool : p.tools())
    fields.insert(fields.end(), tool->fields().begin(), tool->fields().end());
  for (const OptionField* f : fields) {
    for (const QWidget* control : f->block()->controls()) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << f->key();
    }
  }
  for (ToolForm* tool : p.tools()) {
    const ResultsView* view =
        tool->results() != nullptr ? tool->results() : tool->chart()->values();
    // An empty table would let the loops below pass without checking a single cell.
    ASSERT_FALSE(view->empty()) << tool->command().name;
    const std::string title(tool->command().title);
    EXPECT_TRUE(view->table()->accessibleName().contains(QString::fromStdString(title))) << title;
    for (int r = 0; r < view->table()->rowCount(); ++r) {
      for (int c = 0; c < view->table()->columnCount(); ++c) {
        // Each cell must hold an item, as item() is null for one never set. This role is the text
        // Qt gives a screen reader in place of the displayed one.
        EXPECT_FALSE(view->table()->item(r, c)->data(Qt::AccessibleTextRole).toString().isEmpty());
      }
    }
  }
  EXPECT_FALSE(p.tool("chart")->chart()->picture()->accessibleName().isEmpty());
  EXPECT_TRUE(p.tool("chart")->chart()->picture()->accessibleDescription().startsWith("Deux axes"));
}

// The cells written, as a screen reader hears them.
class Writes {
 public:
  // Counts from its construction on, and only for a tool with a results table. Using counter_ as
  // the context ends the connection when this object goes, so the captured this is never called
  // afterwards; a QObject member also keeps the class from being copied.
  explicit Writes(const ToolForm& tool) {
    const QAbstractItemModel* model = tool.results()->table()->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, &counter_,
                     [this](const QModelIndex& from, const QModelIndex& to) {
                       // The signal carries a rectangle with both corners included: row 1, columns
                       // 2 to 4, counts (1 - 1 + 1) x (4 - 2 + 1) = 3 cells.
                       count_ += (to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                     });
  }
  int count() const { return count_; }

 private:
  QObject counter_;
  int count_ = 0;
};

TEST_F(PlanningTest, OnlyTheResultsThatChangeAreWrittenAgain) {
  PlanningWindow& p = planning();
  Type(p.tool("table")->field("aperture")->boxes()[0], "8");
  Type(p.tool("table")->field("distance")->boxes()[0], "3 4");
  // The counters are made after the first entries are typed, so those writes are not counted.
  const Writes plan(*p.tool("plan"));
  const Writes table(*p.tool("table"));
  // 4 m, then 45 m: the second row's focus distance and limits change, its hyperfocal does not.
  QTest::keyClicks(p.tool("table")->field("distance")->boxes()[0], "5");
  // The distances belong to the table's own field, so another tool must not be rewritten.
  EXPECT_EQ(plan.count(), 0);
  EXPECT_GT(table.count(), 0);
  // Writing both rows again in full would give 2 x 6 = 12.
  EXPECT_LT(table.count(), 2 * 6) << "the first row and the hyperfocal distance stayed";
  // A camera edit that gives the same figures writes nothing.
  const Writes again(*p.tool("table"));
  // The blank changes the text of a field that the tools take, yet not the focal length read from
  // it, so the results are the same and no cell may be announced again.
  QTest::keyClicks(p.camera()->field("focal")->boxes()[0], " ");
  EXPECT_EQ(again.count(), 0);
}

}  // namespace
}  // namespace calvora
