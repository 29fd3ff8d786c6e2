// One planning tool in the Planification window: its title and question, its own fields from
// the option table, and its results, computed by the commands library at every change.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "commands/planning_command.h"

class QLabel;

namespace calvora {

class ChartView;
class OptionField;
class ResultsView;

class ToolForm : public QWidget {
  Q_OBJECT

 public:
  ToolForm(const PlanningCommand& command, const QStringList& formats, const QString& separator,
           QWidget* parent = nullptr);

  const PlanningCommand& command() const { return command_; }
  // Runs the command on the camera's words and this form's, and shows its figures; or empties
  // them and gives back the refusal. `caption` says what the figures were computed for.
  std::optional<Refusal> update(const std::vector<std::string>& cameraWords,
                                const QString& caption);

  // The command's options: the camera's words, then this form's.
  std::vector<std::string> words(const std::vector<std::string>& cameraWords) const;
  // Places `widget` under the results.
  void addBelowResults(QWidget* widget);

  OptionField* field(std::string_view key) const;
  const std::vector<OptionField*>& fields() const { return fields_; }
  // A refusal about no field of the window, said in the tool.
  void sayRefusal(const QString& message);

  ResultsView* results() const { return results_; }  // none for the chart
  ChartView* chart() const { return chart_; }        // the chart's only

  std::map<std::string, QStringList> state() const;
  void setState(const std::map<std::string, QStringList>& state);

 signals:
  void edited();

 private:
  void showSides();

  const PlanningCommand& command_;
  std::vector<OptionField*> fields_;
  ResultsView* results_ = nullptr;
  ChartView* chart_ = nullptr;
  QLabel* refusal_;
};

}  // namespace calvora
