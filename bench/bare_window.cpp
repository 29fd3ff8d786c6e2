// The yardsticks for start-up: a bare Qt program that shows an empty window of the main
// window's size, timed like startup_probe from its launch to the window's first exposure. With
// "text" as second argument the window shows one line of text, which brings in the font system.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/exposure_clock.h"

int main(int argc, char** argv) {
  const double launched = calvora::LaunchTime(argc, argv);
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(681, 297);
  if (argc > 2 && std::strcmp(argv[2], "text") == 0) new QLabel(QStringLiteral("Texte"), &window);
  calvora::ReportFirstExposure(window, launched);
  window.show();
  return QApplication::exec();
}
