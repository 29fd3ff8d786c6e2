// Under a tool's results: "Copier en CSV", its rows (the chart's: its table of figures) with each
// field a plain number, as the console's --csv --numbers writes them; and for the table and the
// hyperfocal card the paper (A4 or the folded wallet card), "Imprimer…" and "Exporter en PDF…",
// which print the console's --pdf page.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "commands/planning_command.h"
#include "commands/printed_page.h"

class QComboBox;
class QPrinter;
class QPushButton;

namespace calvora {

class PrintBar : public QWidget {
  Q_OBJECT

 public:
  // `words`: the command's options as the tool's fields and the window's camera give them now.
  PrintBar(const PlanningCommand& command, std::function<std::vector<std::string>()> words,
           QWidget* parent = nullptr);

  // Whether the tool has figures to print or copy: without them the buttons are disabled.
  void setAvailable(bool available);

  // The figures as CSV, or nothing when the input is refused.
  QString csv() const;
  void copyCsv() const;

  QComboBox* paperList() const { return paper_; }  // none for a tool that does not print
  Paper paper() const;
  // Draws the page on `printer` (set up for a PDF file or a printer's paper); false when there
  // is nothing to print or the printer fails.
  bool printOn(QPrinter& printer) const;
  bool exportPdf(const QString& fileName) const;

  QPushButton* printButton() const { return print_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* copyButton() const { return copy_; }  // every tool's

 private:
  void askPrinter();
  void askFile();

  const PlanningCommand& command_;
  std::function<std::vector<std::string>()> words_;
  QComboBox* paper_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* copy_;
};

}  // namespace calvora
