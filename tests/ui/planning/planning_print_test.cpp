// The Planification window's printing, copying and units: which tools print and copy, under
// which names for screen readers; "Copier en CSV" puts the console's --csv --numbers rows on the
// clipboard (the chart its table of figures), in feet when feet are chosen; feet reach every
// tool, are kept, and leave the main window in metres; refused input disables the buttons; a PDF
// is written or its failure said.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "commands/planning.h"
#include "tests/ui/planning/planning_fixture.h"
#include "ui/base_window.h"
#include "ui/planning/planning_settings.h"
#include "ui/planning/print_bar.h"
#include "ui/planning/units_choice.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

// The expected clipboard text: the command's rows as CSV with plain numbers, from `RunPlanning`
// called in the test's own process. A refused command fails the test here, with the console's
// message.
std::string ConsoleCsv(std::vector<std::string> command) {
  command.insert(command.end(), {"--csv", "--numbers"});
  const PlanningRun run = RunPlanning(command);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

TEST_F(PlanningTest, TheTableAndTheCardPrintAndEveryToolCopies) {
  PlanningWindow& w = planning();
  for (ToolForm* tool : w.tools()) {
    const std::string name(tool->command().name);
    PrintBar* bar = w.printBar(tool);
    ASSERT_NE(bar, nullptr) << name;
    // The table and the card of hyperfocal distances are the two tools that print; the others must
    // have no print or export button at all, not disabled ones.
    const bool prints = name == "table" || name == "hyper";
    EXPECT_NE(bar->copyButton(), nullptr) << name;
    EXPECT_EQ(bar->printButton() != nullptr, prints) << name;
    EXPECT_EQ(bar->exportButton() != nullptr, prints) << name;
    // The buttons are null for the other tools, so the checks below must not be reached for them.
    if (!prints) continue;
    EXPECT_EQ(bar->printButton()->text(), "Imprimer…");
    EXPECT_EQ(bar->exportButton()->text(), "Exporter en PDF…");
    EXPECT_EQ(bar->paperList()->accessibleName(), "Papier");
    EXPECT_EQ(bar->paperList()->count(), 2);
    EXPECT_EQ(bar->paperList()->itemText(1), "Carte de poche 85 × 55 mm, pliée en deux");
  }
  EXPECT_EQ(w.printBar(w.tool("table"))->copyButton()->text(), "Copier en CSV");
  EXPECT_EQ(w.units()->list()->accessibleName(), "Unités des distances");
  EXPECT_EQ(w.units()->list()->currentText(), "mètres");
}

TEST_F(PlanningTest, TheNewControlsSpeakEnglishInEnglish) {
  // Comes before `planning()`, which builds the window in the language then in force.
  UseLanguage(Language::English);
  PlanningWindow& w = planning();
  PrintBar* bar = w.printBar(w.tool("hyper"));
  // The texts are copied into a list while English is in force, so French can be back before they
  // are compared.
  const QStringList texts{bar->printButton()->text(),    bar->exportButton()->text(),
                          bar->copyButton()->text(),     bar->paperList()->accessibleName(),
                          bar->paperList()->itemText(1), w.units()->list()->accessibleName(),
                          w.units()->list()->itemText(1)};
  UseLanguage(Language::French);
  EXPECT_EQ(texts,
            (QStringList{"Print…", "Export as PDF…", "Copy as CSV", "Paper",
                         "Wallet card 85 × 55 mm, folded in two", "Distance units", "feet"}));
}

// Each tool's fields as a console command, copied in metres and then in feet.
TEST_F(PlanningTest, CopyingGivesTheConsolesNumbersInTheUnitsChosen) {
  const std::vector<std::vector<std::string>> cases = {
      {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "11",
       "--distance", "3", "--distance", "10"},
      {"hyper", "--format", "8", "--focal", "24", "--focal", "35", "--aperture", "8"},
      {"plan", "--format", "8", "--focal", "35", "--near", "2", "--far", "6"},
      {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "3",
       "--background", "10"},
  };
  // Goes through the cases in metres, then again in feet. The unit stays chosen from one case to
  // the next.
  for (const bool feet : {false, true}) {
    for (const std::vector<std::string>& command : cases) {
      SCOPED_TRACE(command[0] + (feet ? " in feet" : " in metres"));
      enter(command);
      // A change of unit is not expected to convert what was typed: a distance entered as 3 is
      // compared with the console's `--distance 3 --units ft`, which is 3 feet.
      Choose(planning().units()->list(), feet ? 1 : 0);
      ToolForm* tool = planning().tool(command[0]);
      ASSERT_FALSE(tool->results()->empty());
      // Emptied first, so that a button that copies nothing cannot pass on the text of an earlier
      // case.
      QApplication::clipboard()->clear();
      QTest::mouseClick(planning().printBar(tool)->copyButton(), Qt::LeftButton);
      std::vector<std::string> expected = command;
      if (feet) expected.insert(expected.end(), {"--units", "ft"});
      EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ConsoleCsv(expected));
    }
  }
}

// The chart writes no rows on the console: its table of figures is what it copies.
TEST_F(PlanningTest, TheChartCopiesItsTableOfFigures) {
  // Nothing is entered: the chart is copied as it stands when the window opens.
  ToolForm* chart = planning().tool("chart");
  QApplication::clipboard()->clear();
  QTest::mouseClick(planning().printBar(chart)->copyButton(), Qt::LeftButton);
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  // One line for each row of the table, and one more for the headings.
  ASSERT_EQ(lines.size(), chart->chart()->values()->table()->rowCount() + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("N;Distance;"))) << lines[0].toStdString();
  // The cells of the window end in a unit, those copied must be bare numbers.
  EXPECT_FALSE(lines[1].contains(QStringLiteral(" m"))) << lines[1].toStdString();
}

TEST_F(PlanningTest, FeetReachEveryToolAreKeptAndLeaveTheMainWindowInMetres) {
  PlanningWindow& p = planning();
  Choose(p.units()->list(), 1);
  const std::vector<ShownRow> rows = ShownRows(*p.tool("table")->results());
  ASSERT_FALSE(rows.empty());
  // In feet and inches, as the page shows them.
  EXPECT_TRUE(std::regex_match(rows[0].at("Hyperfocale"), std::regex("[0-9]+ ft [0-9]+ in")))
      << rows[0].at("Hyperfocale");
  QLineEdit* distances = p.tool("table")->field("distance")->boxes()[0];
  EXPECT_EQ(distances->accessibleName(), "Distances de mise au point (ft)");
  // The choice belongs to the planning window: the main window's hyperfocal distance must still be
  // given in metres.
  EXPECT_TRUE(windows_->Base.HyperFoc->text().endsWith(" m"))
      << windows_->Base.HyperFoc->text().toStdString();
  // The choice must be in the settings file once the main window is closed.
  windows_->Base.close();
  QFile kept(path("Planification.txt"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadPlanningSettings(kept.readAll().toStdString()).feet, true);
  // Destroys the windows, so that the next `planning()` builds new ones and can know of the feet
  // only from what was kept. `p` and `distances` must not be used from here on; hence the fresh
  // calls below.
  windows_.reset();
  EXPECT_TRUE(planning().units()->feet());
  EXPECT_EQ(planning().tool("table")->field("distance")->boxes()[0]->accessibleName(),
            "Distances de mise au point (ft)");
  Choose(planning().units()->list(), 0);
  EXPECT_EQ(planning().tool("table")->field("distance")->boxes()[0]->accessibleName(),
            "Distances de mise au point (m)");
  EXPECT_TRUE(
      QString::fromStdString(ShownRows(*planning().tool("table")->results())[0].at("Hyperfocale"))
          .endsWith(" m"));
}

TEST_F(PlanningTest, RefusedInputDisablesPrintingAndCopying) {
  ToolForm* table = planning().tool("table");
  PrintBar* bar = planning().printBar(table);
  // "8x" is no aperture. The field is typed into directly, and the other fields keep their values.
  Type(table->field("aperture")->boxes()[0], "8x");
  for (QPushButton* b : {bar->copyButton(), bar->printButton(), bar->exportButton()}) {
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  }
  // The calls behind the buttons must refuse as well, not just the buttons: no CSV text, and no
  // PDF written.
  EXPECT_TRUE(bar->csv().isEmpty());
  EXPECT_FALSE(bar->exportPdf(path("refused.pdf")));
  // A valid value must bring the buttons back, without anything else being done.
  Type(table->field("aperture")->boxes()[0], "8");
  for (QPushButton* b : {bar->copyButton(), bar->printButton(), bar->exportButton()}) {
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  }
}

TEST_F(PlanningTest, APdfIsWrittenOrItsFailureSaid) {
  PrintBar* bar = planning().printBar(planning().tool("hyper"));
  ASSERT_TRUE(bar->exportPdf(path("card.pdf")));
  QFile file(path("card.pdf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PDF file begins with these characters, so this tells a document from an empty or foreign
  // file.
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
  // The folder does not exist, so the file cannot be opened for writing; the call has to return
  // false.
  EXPECT_FALSE(bar->exportPdf(path("no such folder/card.pdf")));
}

// In English with a United States region the tools start in feet; metres chosen there are kept.
// The locale that decides measurements, LC_ALL, for the test's time.
class MeasurementLocale {
 public:
  explicit MeasurementLocale(const char* locale) {
    // The value is copied into a string, because the pointer from `getenv` may no longer be valid
    // after the `setenv` that follows.
    if (const char* was = std::getenv("LC_ALL")) was_ = was;
    setenv("LC_ALL", locale, 1);
  }
  ~MeasurementLocale() {
    // A variable that was not set is removed again, not left empty, which is why the old value is
    // optional.
    if (was_) {
      setenv("LC_ALL", was_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  // A copy would put the old value back a second time, at the end of its own life.
  MeasurementLocale(const MeasurementLocale&) = delete;
  MeasurementLocale& operator=(const MeasurementLocale&) = delete;

 private:
  std::optional<std::string> was_;
};

TEST_F(PlanningTest, FeetByDefaultInEnglishInTheUnitedStates) {
  {
    // The block ends this object's life, so that the variable is restored before the American
    // locale is set.
    const MeasurementLocale british("en_GB.UTF-8");
    UseLanguage(Language::English);
    EXPECT_FALSE(planning().units()->feet()) << "metres in English elsewhere";
    // The windows must be gone before the next locale and language are tried, since the unit is
    // settled for new ones.
    windows_.reset();
    UseLanguage(Language::French);
  }
  const MeasurementLocale american("en_US.UTF-8");
  UseLanguage(Language::English);
  EXPECT_TRUE(planning().units()->feet());
  Choose(planning().units()->list(), 0);
  windows_->Base.close();
  windows_.reset();
  // Still English and American, where feet would be the default: the metres chosen and kept must
  // win over it.
  EXPECT_FALSE(planning().units()->feet());
  windows_.reset();
  UseLanguage(Language::French);
  EXPECT_FALSE(planning().units()->feet()) << "metres, kept, are the default in French";
  QFile kept(path("Planification.txt"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // False and not an empty optional: metres were chosen, which is not the same as no choice.
  EXPECT_EQ(ReadPlanningSettings(kept.readAll().toStdString()).feet, false);
}

// `feet` has three states: not chosen, feet and metres. Without a choice no "unites" line is
// written, so the default of the language and region still applies at the next start.
TEST(PlanningUnitsSettings, AUnitIsKeptOnlyWhenChosen) {
  PlanningSettings settings;
  EXPECT_EQ(WritePlanningSettings(settings), "suivi=1\n");
  settings.feet = true;
  EXPECT_EQ(WritePlanningSettings(settings), "suivi=1\nunites=ft\n");
  settings.feet = false;
  EXPECT_EQ(WritePlanningSettings(settings), "suivi=1\nunites=m\n");
  EXPECT_EQ(ReadPlanningSettings("unites=ft\n").feet, true);
  EXPECT_EQ(ReadPlanningSettings("unites=m\n").feet, false);
  // An unknown unit, an empty one and a missing line are read alike, as no choice.
  for (const char* other : {"unites=pieds\n", "unites=\n", ""}) {
    EXPECT_EQ(ReadPlanningSettings(other).feet, std::nullopt) << other;
  }
}

}  // namespace
}  // namespace calvora
