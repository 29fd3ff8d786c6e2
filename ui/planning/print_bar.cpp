// Printing, exporting and copying a tool's figures.
#include "ui/planning/print_bar.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <optional>

#include "commands/planning.h"
#include "commands/planning_output.h"
#include "ui/planning/print_texts.h"
#include "ui/planning/printed_painter.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

namespace {

// Turns a planning command's current options into output: CSV for the clipboard, or a page for a
// printer or a PDF file. No figures are kept between uses: the callback given to the constructor
// is asked for the words at each copy or print, and the command runs again on them. Printing and
// exporting meet in printOn, which lays the page out for the chosen paper and hands it to
// PaintSheets; the two button handlers add the dialogs and report a failure.
QString Text(std::string_view french) {
  return Tr(print_texts::kContext, french);
}

}  // namespace

// The command is held by reference, so it must outlive the bar.
PrintBar::PrintBar(const PlanningCommand& command, std::function<std::vector<std::string>()> words,
                   QWidget* parent)
    : QWidget(parent), command_(command), words_(std::move(words)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  copy_ = new QPushButton(Text(print_texts::kCopyCsv), this);
  connect(copy_, &QPushButton::clicked, this, &PrintBar::copyCsv);
  layout->addWidget(copy_);
  // Without a printed page the bar has only its copy button: paper_, print_ and export_ stay null,
  // which setAvailable and paper allow for.
  if (command.printed != nullptr) {
    paper_ = new QComboBox(this);
    // paper() reads this list by position, so the card must stay at index 1.
    paper_->addItems({Text(print_texts::kA4), Text(print_texts::kCard)});
    paper_->setAccessibleName(Text(print_texts::kPaper));
    auto* label = new QLabel(Text(print_texts::kPaper), this);
    label->setBuddy(paper_);
    print_ = new QPushButton(Text(print_texts::kPrint), this);
    export_ = new QPushButton(Text(print_texts::kExportPdf), this);
    connect(print_, &QPushButton::clicked, this, &PrintBar::askPrinter);
    connect(export_, &QPushButton::clicked, this, &PrintBar::askFile);
    layout->addWidget(label);
    layout->addWidget(paper_);
    layout->addWidget(print_);
    layout->addWidget(export_);
  }
  layout->addStretch(1);
}

void PrintBar::setAvailable(bool available) {
  for (QPushButton* b : {copy_, print_, export_}) {
    if (b != nullptr) b->setEnabled(available);
  }
}

QString PrintBar::csv() const {
  // The rows as calvora-calc writes them, for a spreadsheet: their words stay its own.
  const PlanningResult run = ComputePlanning(command_.id, words_());
  // A refusal gives an empty string, on which copyCsv leaves the clipboard as it was.
  if (run.refused) return {};
  CommonInputs in = run.inputs;
  in.mode = OutputMode::Csv;
  in.numbers = true;
  return FromUtf8(WriteReport(run.output.report, in));
}

void PrintBar::copyCsv() const {
  const QString text = csv();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

Paper PrintBar::paper() const {
  return paper_ != nullptr && paper_->currentIndex() == 1 ? Paper::Card : Paper::A4;
}

bool PrintBar::printOn(QPrinter& printer) const {
  const std::optional<PrintedPage> page = PrintedPlanning(command_.id, words_(), WindowLanguage());
  // With no page the printer is never started. PaintSheets sets the page size from the first
  // sheet, so callers choose none.
  return page && PaintSheets(printer, LaidOutPage(*page, paper()));
}

bool PrintBar::exportPdf(const QString& fileName) const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  printer.setDocName(Tr("planning", command_.title));
  return printOn(printer);
}

void PrintBar::askPrinter() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Tr("planning", command_.title));
  QPrintDialog dialog(&printer, this);
  // A cancelled dialog stops at the first test: nothing is printed and no failure is reported.
  if (dialog.exec() == QDialog::Accepted && !printOn(printer)) {
    QMessageBox::warning(this, Text(print_texts::kPrint), Text(print_texts::kNotPrinted));
  }
}

void PrintBar::askFile() {
  QString name = QFileDialog::getSaveFileName(this, Text(print_texts::kExportPdf),
                                              FromUtf8(command_.name) + QStringLiteral(".pdf"),
                                              Text(print_texts::kPdfFiles));
  if (name.isEmpty()) return;
  // "depth" becomes "depth.pdf", while "depth.txt" keeps its own suffix.
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
  if (!exportPdf(name)) {
    QMessageBox::warning(this, Text(print_texts::kExportPdf),
                         Text(print_texts::kNotWritten).arg(QFileInfo(name).fileName()));
  }
}

}  // namespace calvora
