// Test program for the desktop checks: starts the windows as the program does, on whatever
// platform Qt is given, prints the platform, the main window's logical client size and its
// device-pixel ratio once the window is on screen, then closes it as the window's close box
// does. Its exit status is the program's.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  calvora::SetUpApplication();
  calvora::Windows windows;
  windows.Base.show();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &windows.Base, [&] {
    QWindow* window = windows.Base.windowHandle();
    if (window == nullptr || !window->isExposed()) return;
    poll.stop();
    std::printf("platform %s size %dx%d ratio %g\n", qPrintable(QGuiApplication::platformName()),
                window->width(), window->height(), window->devicePixelRatio());
    std::fflush(stdout);
    // The close request a desktop sends: it runs the closing path, which saves the settings.
    window->close();
  });
  poll.start(50);
  return QApplication::exec();
}
