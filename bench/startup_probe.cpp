// Start-up of the real program, timed: from the launch time given as argument (seconds since
// the epoch, as the launching shell reads its clock) to the main window's first exposure.
// Prints the milliseconds and ends. Run it in an empty folder so that no settings are read.
#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "app/application.h"
#include "bench/exposure_clock.h"

int main(int argc, char** argv) {
  const double launched = calvora::LaunchTime(argc, argv);
  QApplication application(argc, argv);
  calvora::SetUpApplication();
  calvora::Windows windows;
  calvora::ReportFirstExposure(windows.Base, launched);
  calvora::ShowMainWindow(windows);
  return QApplication::exec();
}
