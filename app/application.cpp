// Title, error box and start-up order of the application.
#include "app/application.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <utility>

#include "app/first_frame.h"
#include "photo/reader/native_photos.h"
#include "ui/pictures.h"
#include "ui/window_language.h"
#include "ui/window_look.h"

namespace calvora {

QString ApplicationTitle(const QString& executablePath) {
  QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
  name = name.left(name.indexOf(u'.'));  // indexOf gives -1 without a '.', and left(-1) is all
  return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') return message + u'.';
  return message;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message) {
  return std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationName(),
                                       ErrorBoxText(message), QMessageBox::Ok);
}

void ShowErrorBox(const QString& message) {
  MakeErrorBox(message)->exec();
}

void SetUpApplication() {
  // The title names the application to the desktop; it is not set as the display name, which
  // Qt would append to every window caption.
  QApplication::setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
  // Shells match the window to its menu entry by this name (the Wayland app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.calvora.Calvora"));
  // The window's own look: group captions set into their frames, as the layout was drawn.
  QApplication::setStyle(QStringLiteral("Windows"));
  // Dialogs and drop-down lists write in the window's font too. It also spares
  // loading a second font at start-up: every line edit lays out its empty text in the
  // application's font before it takes its own.
  QApplication::setFont(WindowFont());
}

Windows::Windows(QString helpDocument)
    : Planning(Base, [this] { PageAide().ShowModal(); }),
      Photos(Base, Planning, MakeNativePhotos()),
      helpDocument_(std::move(helpDocument)) {
  const auto report = [](const std::string& message) {
    ShowErrorBox(QString::fromStdString(message));
  };
  Base.setErrorBox(report);
  Planning.setErrorBox(report);
  Base.setHelp([this] { PageAide().ShowModal(); });
}

TPageAide& Windows::PageAide() {
  if (!pageAide_) {
    pageAide_ = std::make_unique<TPageAide>(nullptr, helpDocument_);
    try {
      pageAide_->ReadDocument();
    } catch (const std::exception& error) {
      ShowErrorBox(QString::fromStdString(error.what()));
    }
  }
  return *pageAide_;
}

void ShowMainWindow(Windows& windows) {
  // Nothing on the first frame shows the help window or the icon (the window draws none in its
  // caption): both wait until the frame is on screen.
  AfterFirstFrame(windows.Base, [&windows] {
    windows.PageAide().ShowDocument();
    QApplication::setWindowIcon(MainIcon());
  });
  windows.Base.show();
}

void StartWindows(Windows& windows, const QStringList& arguments) {
  ShowMainWindow(windows);
  QStringList photos;
  bool planning = false, options = true;
  for (const QString& word : arguments.mid(1)) {
    if (options && word == QStringLiteral("--")) {
      options = false;
    } else if (options && word.startsWith(u'-')) {
      planning = planning || word == QStringLiteral("--planification");
    } else {
      photos << word;
    }
  }
  if (!photos.isEmpty()) {
    windows.Photos.open(photos);
  } else if (planning) {
    windows.Planning.open();
  }
}

int RunCalvora(int& argc, char** argv) {
  QApplication application(argc, argv);
  // The language of the environment, once: the windows follow it from their creation on.
  UseLanguage(EnvironmentLanguage());
  SetUpApplication();
  Windows windows;
  StartWindows(windows, QApplication::arguments());
  QApplication::exec();
  return 0;
}

}  // namespace calvora
