// Time from a key typed into the Planification window to its new results, on the real window
// (offscreen by default): the command run, its figures compared with those shown and the table
// or the chart written again. `table` with 5 apertures x 10 distances and the chart with 5
// apertures, a key in the tool's own field; and a key in the camera, which runs all six tools.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "calc/tables.h"
#include "ui/planning/camera_group.h"
#include "ui/planning/chart_view.h"
#include "ui/planning/option_field.h"
#include "ui/planning/planning_window.h"
#include "ui/planning/results_view.h"
#include "ui/planning/tool_form.h"

namespace {

using calvora::PlanningWindow;

QStringList Formats() {
  QStringList formats;
  for (const std::string& entry : calvora::ListEntries(calvora::List::Format)) {
    formats << QString::fromStdString(entry);
  }
  return formats;
}

// The window shown, its table and chart filled with the benchmark's inputs.
struct Shown {
  QTemporaryDir folder;
  std::unique_ptr<PlanningWindow> window;

  explicit Shown(benchmark::State& state) {
    QDir::setCurrent(folder.path());
    window = std::make_unique<PlanningWindow>(
        Formats(),
        [] {
          return calvora::WindowCamera{8, {}, {}, "50", {}};
        },
        QStringLiteral(","), folder.filePath(QStringLiteral("Planification.txt")).toStdString());
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) state.SkipWithError("window not active");
    set("table", "aperture", "2,8 4 5,6 8 11");
    set("table", "distance", "1 2 3 4 5 6 7 8 9 10");
    set("chart", "aperture", "2,8 4 5,6 8 11");
  }
  QLineEdit* box(const char* tool, const char* key) const {
    return window->tool(tool)->field(key)->boxes()[0];
  }
  void set(const char* tool, const char* key, const QString& text) const {
    QLineEdit* b = box(tool, key);
    b->setText(text.left(text.size() - 1));
    QTest::keyClick(b, text.back().toLatin1());  // the field's own edit signal
  }
};

// Alternately types a 5 at the end of `box` and erases it; `shown` tells the results' state.
template <typename Read>
void TypeAndErase(benchmark::State& state, QLineEdit* box, Read read) {
  box->setFocus(Qt::MouseFocusReason);
  box->end(false);
  bool typed = false;
  for (auto _ : state) {
    const auto before = read();
    QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
    if (read() == before) state.SkipWithError("results did not change");
  }
}

// The last distance, 10 m, then 105 m: five rows change.
void TableKeyToResults(benchmark::State& state) {
  Shown shown(state);
  const QTableWidget* table = shown.window->tool("table")->results()->table();
  if (table->rowCount() != 50) state.SkipWithError("not 5 x 10 rows");
  TypeAndErase(state, shown.box("table", "distance"),
               [table] { return table->item(49, 1)->text(); });
}
BENCHMARK(TableKeyToResults)->Unit(benchmark::kMicrosecond);

// The chart's last focus distance, 50 m, then 505 m: a new picture and table of figures.
void ChartKeyToResults(benchmark::State& state) {
  Shown shown(state);
  const calvora::ChartView* chart = shown.window->tool("chart")->chart();
  TypeAndErase(state, shown.box("chart", "to"), [chart] { return chart->shownPicture(); });
}
BENCHMARK(ChartKeyToResults)->Unit(benchmark::kMicrosecond);

// The focal length, 50 mm, then 505 mm: every tool runs again, the table and chart above
// among them.
void CameraKeyToResults(benchmark::State& state) {
  Shown shown(state);
  const QTableWidget* table = shown.window->tool("table")->results()->table();
  QLineEdit* focal = shown.window->camera()->field("focal")->boxes()[0];
  TypeAndErase(state, focal,
               [table] { return table->rowCount() > 0 ? table->item(0, 2)->text() : QString(); });
}
BENCHMARK(CameraKeyToResults)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "fr_FR.UTF-8");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
