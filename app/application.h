// The application shell: its title, its error box and the start-up order of the windows.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "help/help_resource.h"
#include "help/page_aide.h"
#include "ui/base_window.h"
#include "ui/planning/photo_link.h"
#include "ui/planning/planning_link.h"
#include "ui/window_language.h"

class QMessageBox;

namespace calvora {

// The title from the executable's path: the part after the last '/', cut before its first '.',
// every character after the first in lower case ("/opt/AbcDef.exe" gives "Abcdef").
QString ApplicationTitle(const QString& executablePath);

// The message followed by a full stop when its last character sorts after '.' (so "trouvée"
// gets one, while "fini!" and "1.5." do not).
QString ErrorBoxText(const QString& message);

// The error box, not yet shown: the application title as caption, a stop icon, one OK button.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message);

// Reports an error that escaped a handler; returns when the user has closed the box.
void ShowErrorBox(const QString& message);

// Title, desktop entry name and style of the application object, which must exist.
void SetUpApplication();

// The two windows in start-up order: the main window (its creation handler loads the settings
// of the current directory), then the help window. Nothing on the main window's first frame
// needs the help window, so it is made, and its document read, on first use: ShowMainWindow
// does it once that frame is on screen, or Aide earlier. A missing or unreadable document goes
// to the error box then, still at start-up. The help window is destroyed first. Neither is shown.
// The help document is the one of the window's language ("Aide", or "Help" in English) unless
// another is named. The Planification window opens from the main window (Ctrl+P, its context
// menu) and is made on first use.
class Windows {
 public:
  explicit Windows(QString helpDocument = HelpDocumentOf(WindowLanguage()));
  BaseWindow Base;
  PlanningLink Planning;
  PhotoLink Photos;
  TPageAide& PageAide();
  bool HasPageAide() const { return pageAide_ != nullptr; }

 private:
  QString helpDocument_;
  std::unique_ptr<TPageAide> pageAide_;
};

// Shows the main window; once its first frame is on screen, creates the help window with its
// document and gives the application its icon.
void ShowMainWindow(Windows& windows);

// Shows the main window, then the Planification window above it when the command line asks
// for it ("--planification") or names photos (every other word, and every word after "--"),
// these in its Photo tool; `arguments` as QCoreApplication::arguments() gives them.
void StartWindows(Windows& windows, const QStringList& arguments);

// The program: sets up the application, creates the windows, shows the main window (and the
// Planification window above it when asked) and runs the event loop until the main window
// closes. The exit status is 0 on every close path.
int RunCalvora(int& argc, char** argv);

}  // namespace calvora
