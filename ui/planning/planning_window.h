// The Planification window: the camera every planning tool shares, then the tools (a table of
// depth of field, the focus and aperture for wanted limits, a focus stack, the chart, the
// background blur, the same picture on another format, the hyperfocal card), each in its tab, their
// results following every keystroke and choice. Figures, refusals and words all come from the
// commands library, as on the page and the console. Its inputs are kept in "Planification.txt".
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "commands/option_table.h"
#include "window_model/window_camera.h"

class QTabWidget;

namespace calvora {

class CameraGroup;
class OptionField;
class PhotoTool;
class PrintBar;
class ToolForm;
class UnitsChoice;

class PlanningWindow : public QWidget {
  Q_OBJECT

 public:
  // `formats`: the format list's entries; `calculator` gives the calculator's camera, which this
  // one follows until edited; `separator` is the decimal separator numbers are written with.
  // `settingsFile` is read now and written when the window closes.
  PlanningWindow(const QStringList& formats, std::function<WindowCamera()> calculator,
                 const QString& separator, std::string settingsFile, QWidget* parent = nullptr);
  ~PlanningWindow() override;

  // The calculator changed: the camera takes its values while it follows them.
  void follow();

  CameraGroup* camera() const { return camera_; }
  QTabWidget* tabs() const { return tabs_; }
  const std::vector<ToolForm*>& tools() const { return tools_; }
  ToolForm* tool(std::string_view name) const;
  // The photos' tool, in the last tab (photo_tool.h), and that tab's page.
  PhotoTool* photos() const { return photos_; }
  QWidget* photosPage() const { return photosPage_; }
  UnitsChoice* units() const { return units_; }
  // The tool's printing and copying.
  PrintBar* printBar(const ToolForm* tool) const;

  // Writes the settings file; throws SettingsError.
  void saveSettings() const;
  // Where a failed save is reported; nothing until set.
  void setErrorBox(std::function<void(const std::string&)> report) { report_ = std::move(report); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void updateTool(ToolForm* tool);
  void updateAll();
  void markRefused();
  void recolour();
  void loadSettings();
  // The camera's words for `command`, then the units'.
  std::vector<std::string> cameraWords(Command command) const;

  std::function<WindowCamera()> calculator_;
  std::string settingsFile_;
  CameraGroup* camera_;
  UnitsChoice* units_;
  QTabWidget* tabs_;
  std::vector<ToolForm*> tools_;
  PhotoTool* photos_;
  QWidget* photosPage_;
  std::vector<PrintBar*> bars_;  // by tool
  // Each tool's refusal, by tool: the key of the option at fault and its sentence.
  std::vector<std::pair<std::string, QString>> refusals_;
  std::function<void(const std::string&)> report_;
};

}  // namespace calvora
