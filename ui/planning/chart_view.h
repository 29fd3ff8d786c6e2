// The chart in the Planification window: the command's SVG picture with its bands drawn apart
// (commands/chart_on_screen.h), named and described for screen readers, and its figures as a
// table, folded until asked for.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "commands/shown_report.h"

class QPushButton;
class QSvgWidget;

namespace calvora {

class ResultsView;

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  void present(const std::string& picture, const ShownReport& figures, const QString& caption);
  void clear();

  QSvgWidget* picture() const { return picture_; }
  ResultsView* values() const { return values_; }
  QPushButton* fold() const { return fold_; }
  // The SVG shown, as the command wrote it; empty for none.
  const std::string& shownPicture() const { return shownPicture_; }

 private:
  void showValues(bool shown);

  QSvgWidget* picture_;
  QPushButton* fold_;
  ResultsView* values_;
  std::string shownPicture_;
};

}  // namespace calvora
