// The Planification window in English: every text it shows or names for a screen reader, with
// every tool showing results, then every field refused, then photos that cannot be read, has no
// French word left.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <fstream>
#include <iterator>
#include <utility>

#include "photo/photo_failure.h"
#include "testing/french_words.h"
#include "tests/ui/planning/planning_fixture.h"
#include "ui/planning/field_block.h"
#include "ui/planning/photo_tool.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

// Every text of `root` and its children: captions, labels, buttons, tabs, lists, tables' headings
// and cells, and the names and descriptions screen readers get.
QStringList Texts(const QWidget& root) {
  // `findChildren` goes down through all levels but leaves out `root` itself, so the window's
  // title has to be put in first.
  QStringList texts{root.windowTitle()};
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  for (const QWidget* w : widgets) {
    texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
    // A `QTabWidget` keeps its captions in a `QTabBar` child, which the search finds like any
    // other widget.
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
      for (int k = 0; k < tabs->count(); ++k) texts << tabs->tabText(k);
    }
    // The list's entries are read one by one, since the closed box shows just the current one.
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      for (int k = 0; k < list->count(); ++k) texts << list->itemText(k);
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        // A heading or cell that was never set is a null pointer, hence the test before each read.
        if (table->horizontalHeaderItem(c)) texts << table->horizontalHeaderItem(c)->text();
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        if (table->verticalHeaderItem(r)) texts << table->verticalHeaderItem(r)->text();
        for (int c = 0; c < table->columnCount(); ++c) {
          if (const QTableWidgetItem* item = table->item(r, c)) {
            // The role's text can differ from the one displayed; where none was set, `toString`
            // gives an empty string, which holds no French word.
            texts << item->text() << item->data(Qt::AccessibleTextRole).toString();
          }
        }
      }
    }
  }
  return texts;
}

class PlanningInEnglish : public PlanningTest {
 protected:
  // The language is set before `planning()` is first called, because that call builds the windows
  // and their texts.
  void SetUp() override {
    PlanningTest::SetUp();
    UseLanguage(Language::English);
  }
  // The windows go first, while English still holds; then French comes back for the tests that
  // expect French texts without asking for them.
  void TearDown() override {
    PlanningTest::TearDown();
    UseLanguage(Language::French);
  }

  // Makes each tab current in turn and handles the pending events before reading, so that texts
  // set when a page appears are there. A failure names the moment, the tab and the text, and the
  // walk goes on.
  void expectEnglish(const std::string& when) {
    PlanningWindow& p = planning();
    for (int k = 0; k < p.tabs()->count(); ++k) {
      p.tabs()->setCurrentIndex(k);
      QApplication::processEvents();
      for (const QString& text : Texts(p)) {
        EXPECT_EQ(FrenchWordsIn(text.toStdString()), std::vector<std::string>{})
            << when << ", tab " << p.tabs()->tabText(k).toStdString() << ": " << text.toStdString();
      }
    }
  }
};

TEST_F(PlanningInEnglish, EveryToolWithResults) {
  // A value such as "8 16" is one argument to `enter`, typed with its space into the option's
  // single box; `--print` takes two arguments, one for each box.
  enter({"table", "--format", "8", "--focal", "50", "--aperture", "8 16", "--distance", "2 100",
         "--print", "30", "25"});
  enter({"plan", "--near", "1", "--far", "1000"});
  enter({"blur", "--aperture", "2,8", "--distance", "2", "--background", "1,5 10 inf"});
  enter({"chart", "--aperture", "4 8", "--from", "1", "--to", "10"});
  planning().tool("chart")->chart()->fold()->click();  // its values shown, the button "Hide"
  expectEnglish("with results");
}

TEST_F(PlanningInEnglish, EveryFieldRefused) {
  PlanningWindow& p = planning();
  std::vector<OptionField*> fields = p.camera()->fields();
  for (ToolForm* tool : p.tools()) {
    fields.insert(fields.end(), tool->fields().begin(), tool->fields().end());
  }
  for (OptionField* f : fields) {
    for (QLineEdit* box : f->boxes()) {
      // `isVisible` is false also for a box whose parent is hidden; such a box gets no keys. "5x"
      // is not a number, so it must be refused.
      if (box->isVisible()) Type(box, QStringLiteral("5x"));
    }
  }
  for (OptionField* f : fields) {
    // `clearFocus` does nothing to a box without the focus, so there is no need to know which was
    // typed in last.
    for (QLineEdit* box : f->boxes()) box->clearFocus();
  }
  QTest::qWait(1200);  // the pause after which a refusal is said
  int said = 0;
  for (const QLabel* label : p.findChildren<QLabel*>(QStringLiteral("refusal"))) {
    said += label->text().isEmpty() ? 0 : 1;
  }
  // Without a refusal on show, the language check below would pass without having read one.
  EXPECT_GT(said, 0);
  expectEnglish("refused");
}

// Each reason a photo cannot be read for, said in the Photo tool's rows in English.
TEST_F(PlanningInEnglish, PhotosThatCannotBeRead) {
  // A directory with a photo's name: it exists but is not a file.
  QDir().mkdir(path(QStringLiteral("folder.jpg")));
  // The unnamed stream is destroyed at the end of the statement, which leaves an empty file
  // behind.
  std::ofstream(path(QStringLiteral("empty.jpg")).toStdString());
  std::ofstream(path(QStringLiteral("text.jpg")).toStdString()) << "not a photo at all\n";
  // The first two bytes are those that open a JPEG, so this file is expected to count as a damaged
  // one, where text.jpg is of no known type.
  std::ofstream(path(QStringLiteral("cut.jpg")).toStdString()) << "\xFF\xD8 not quite a photo";
  // The order matters: the files are added in it, and row r is checked against entry r.
  // "missing.jpg" must not be created above.
  const std::pair<const char*, PhotoFailure> photos[] = {
      {"missing.jpg", PhotoFailure::NotFound}, {"folder.jpg", PhotoFailure::NotAFile},
      {"empty.jpg", PhotoFailure::Empty},      {"text.jpg", PhotoFailure::UnknownType},
      {"cut.jpg", PhotoFailure::DamagedJpeg},
  };
  QStringList files;
  for (const auto& [name, failure] : photos) files << path(QString::fromLatin1(name));
  PhotoTool& tool = *planning().photos();
  tool.addFiles(files);
  const QTableWidget* table = tool.table();
  // Stops the test on a different number of rows, which would make the loop read past the end of
  // `photos`.
  ASSERT_EQ(table->rowCount(), static_cast<int>(std::size(photos)));
  for (int r = 0; r < table->rowCount(); ++r) {
    // The reason is expected in the table's last column, whatever the number of columns before it.
    EXPECT_EQ(table->item(r, table->columnCount() - 1)->text().toStdString(),
              "Unreadable photo: " +
                  FailureText(photos[static_cast<std::size_t>(r)].second, Language::English));
  }
  expectEnglish("photos that cannot be read");
}

}  // namespace
}  // namespace calvora
