// Time from a key typed into Distance to the result boxes holding the new texts, on the real
// window (offscreen by default). Every keystroke recomputes synchronously inside its event,
// so one delivered key press is one full round: the edit's rule, the handler, Calcul, and the
// writes to the ten boxes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"

namespace {

// Alternately types a digit at the end of "10" and erases it, so that each key changes the
// distance (10 m, 105 m) and every result box gets a new text.
void KeyToResults(benchmark::State& state) {
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  calvora::BaseWindow window;
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window)) state.SkipWithError("window not active");
  window.Distance->setFocus(Qt::MouseFocusReason);
  window.Distance->end(false);

  bool typed = false;
  for (auto _ : state) {
    const QString before = window.DistMin->text();
    QTest::keyClick(window.Distance, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
    if (window.DistMin->text() == before) state.SkipWithError("results did not change");
  }
}
BENCHMARK(KeyToResults)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
