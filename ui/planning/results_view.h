// A tool's results in the Planification window: a table headed in words (a single row reads
// down, a heading before each cell), the rows' warnings as sentences under it. Only the cells
// whose figures change are written again, so a screen reader hears only what changed.
#pragma once

#include <QString>
#include <QWidget>

#include "commands/shown_report.h"

class QLabel;
class QTableWidget;

namespace calvora {

class ResultsView : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsView(QWidget* parent = nullptr);

  // Shows `figures` under `caption`, the accessible name of the table.
  void present(const ShownReport& figures, const QString& caption);
  // No results (a refused input).
  void clear();

  QTableWidget* table() const { return table_; }
  QLabel* notes() const { return notes_; }
  bool empty() const;

 private:
  QTableWidget* table_;
  QLabel* notes_;
  QString shownKey_;
  QString shownShape_;
};

}  // namespace calvora
