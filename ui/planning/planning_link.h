// The Planification window as the main window opens it: Ctrl+P and the main window's context
// menu ("Planification…", "Aide"). Its camera follows the calculator's format, focal length and
// circle of confusion; closing the main window closes it. Made on first use.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QAction;

namespace calvora {

class BaseWindow;
class PlanningWindow;

class PlanningLink : public QObject {
  Q_OBJECT

 public:
  // `showHelp` is what the menu's "Aide" does, as the Help button.
  PlanningLink(BaseWindow& base, std::function<void()> showHelp);
  ~PlanningLink() override;

  // Shows the window above the main window, and makes it active.
  void open();
  PlanningWindow& window();
  bool hasWindow() const { return window_ != nullptr; }

  QAction* openAction() const { return open_; }
  QAction* helpAction() const { return help_; }

  // Where a failed save of the window's settings is reported.
  void setErrorBox(std::function<void(const std::string&)> report) { report_ = std::move(report); }

 signals:
  // The window was just made.
  void windowMade(PlanningWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  BaseWindow& base_;
  QAction* open_;
  QAction* help_;
  PlanningWindow* window_ = nullptr;  // a child window of the main window
  std::function<void(const std::string&)> report_;
};

}  // namespace calvora
