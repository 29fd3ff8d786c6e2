// The photos' rows, read by the photo command, and the button that carries one to the calculator.
#include "ui/planning/photo_tool.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

#include "commands/photo_shot.h"
#include "commands/planning_command.h"
#include "commands/report_words.h"
#include "ui/planning/photo_texts.h"
#include "ui/planning/table_cells.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"

namespace calvora {

namespace {

// Keeps an ordered list of photo files, runs the photo command over them and carries one row's
// values to the calculator. Changes to the files, the source or the camera's words lead to read,
// which passes a report to show. That report is kept in report_ beside the table, so a table row
// number is also an index into report_.rows. updateButton and applyRow both turn such a row into a
// ShotValues and put it to the same HasValues test.
QString Text(const char* french) {
  return Tr(photo_texts::kContext, french);
}

// A column's heading: the photo command's words for its field, the warning's own.
QString Heading(const std::string& field) {
  if (field == kWarningField) return Text(photo_texts::kWarningHeading);
  // A field the command has no words for is headed by its raw name, so its column still has a
  // heading.
  const std::string_view words = FieldHeading(Command::Photo, field, WindowLanguage());
  return words.empty() ? FromUtf8(field) : FromUtf8(words);
}

// Whether the row holds any value the calculator could take (an unreadable photo has none).
bool HasValues(const ShotValues& shot) {
  return shot.larg || shot.focal || shot.aperture || shot.distance || shot.infinite;
}

}  // namespace

PhotoTool::PhotoTool(const QString& separator, QWidget* parent)
    : QWidget(parent),
      separator_(separator),
      table_(new QTableWidget(this)),
      add_(new QPushButton(Text(photo_texts::kAdd), this)),
      clear_(new QPushButton(Text(photo_texts::kClear), this)),
      applyButton_(new QPushButton(Text(photo_texts::kApply), this)),
      refusal_(new QLabel(this)),
      said_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(Tr("planning", kPhotoCommand.about), this);
  about->setWordWrap(true);
  layout->addWidget(about);
  auto* hint = new QLabel(Text(photo_texts::kHint), this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(clear_);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  refusal_->setObjectName(QStringLiteral("refusal"));
  refusal_->setWordWrap(true);
  refusal_->hide();
  layout->addWidget(refusal_);
  table_->setAccessibleName(Text(photo_texts::kTableName));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->setWordWrap(false);
  layout->addWidget(table_);
  applyButton_->setAccessibleName(Text(photo_texts::kApply));
  applyButton_->setAccessibleDescription(Text(photo_texts::kApplyAbout));
  applyButton_->setToolTip(Text(photo_texts::kApplyAbout));
  auto* applyRowLayout = new QHBoxLayout;
  applyRowLayout->addWidget(applyButton_);
  applyRowLayout->addStretch(1);
  layout->addLayout(applyRowLayout);
  said_->setAccessibleName(Text(photo_texts::kSaidName));
  said_->setWordWrap(true);
  // File names and notes are shown literally, even when they hold characters that Qt would take
  // for rich text.
  said_->setTextFormat(Qt::PlainText);
  said_->hide();
  layout->addWidget(said_);
  layout->addStretch(1);
  connect(add_, &QPushButton::clicked, this, &PhotoTool::chooseFiles);
  connect(clear_, &QPushButton::clicked, this, [this] {
    // The camera's words and the source are kept, so files added later are read as before. The
    // message goes because it names a photo that is no longer listed.
    files_.clear();
    said_->hide();
    read();
  });
  // The lambda drops the signal's bool: connected directly, clicked(false) would convert to row 0
  // instead of leaving the default -1, the current row.
  connect(applyButton_, &QPushButton::clicked, this, [this] { applyRow(); });
  connect(table_, &QTableWidget::itemSelectionChanged, this, &PhotoTool::updateButton);
  // Enter or a double click on a row does what the button does.
  connect(table_, &QTableWidget::itemActivated, this,
          [this](QTableWidgetItem* item) { applyRow(item->row()); });
  // With no files yet, this shows an empty report and leaves the button disabled.
  read();
}

// The source is borrowed: its owner must pass null here before destroying it, as PhotoLink's
// destructor does. A null source triggers no new reading, so the rows already read stay on view.
void PhotoTool::setSource(const PhotoSource* photos) {
  photos_ = photos;
  if (photos_ != nullptr) read();
}

void PhotoTool::addFiles(const QStringList& files) {
  bool added = false;
  for (const QString& file : files) {
    const std::string name = file.toStdString();
    // Names are compared as exact text. With a and b listed, adding c and a appends c alone.
    if (name.empty() || std::find(files_.begin(), files_.end(), name) != files_.end()) continue;
    files_.push_back(name);
    added = true;
  }
  if (!added) return;
  read();
  // The first photo added is the one the button takes.
  const auto first = std::find(files_.begin(), files_.end(), files.front().toStdString());
  // Counts on the report having one row per file in the order of files_. In the example of c added
  // after a and b, c is at index 2, so row 2 is selected.
  table_->selectRow(static_cast<int>(first - files_.begin()));
}

void PhotoTool::update(const std::vector<std::string>& cameraWords) {
  // PlanningWindow::updateAll calls this after every camera or units change; without the
  // comparison, each one would read all the photos again even when the photo command's words are
  // the same.
  if (cameraWords == cameraWords_) return;
  cameraWords_ = cameraWords;
  read();
}

// The photo command on the camera's words and the files, these after "--" so that no file's
// name reads as an option.
void PhotoTool::read() {
  refusal_->hide();
  if (files_.empty()) {
    show(Report{});
    return;
  }
  std::vector<std::string> words = cameraWords_;
  words.emplace_back("--");
  words.insert(words.end(), files_.begin(), files_.end());
  const PlanningResult run = ComputePlanning(Command::Photo, words, photos_, WindowLanguage());
  if (run.refused) {
    refusal_->setText(FromUtf8(run.refusal.message));
    refusal_->show();
    // The rows go but files_ stays, so the photos come back once update brings words the command
    // accepts.
    show(Report{});
    return;
  }
  show(run.output.report);
}

// The rows as the console writes them, a heading over each field; only the cells that changed
// are written again, so that a screen reader hears what changed.
void PhotoTool::show(const Report& report) {
  // Taken before the table is touched, because clear drops the selection.
  const int selected = table_->currentRow();
  report_ = report;
  const int rows = static_cast<int>(report.rows.size());
  const int columns = static_cast<int>(report.fields.size());
  // Only a change of shape rebuilds the table. With the same rows and columns the cells stay in
  // place, which lets WriteCell compare old with new.
  if (table_->columnCount() != columns || table_->rowCount() != rows) {
    table_->clear();
    table_->setRowCount(rows);
    table_->setColumnCount(columns);
  }
  QStringList headings;
  for (const std::string& field : report.fields) headings << Heading(field);
  // Has to follow clear, which removes the headers as well.
  table_->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QString value =
          FromUtf8(report.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      WriteCell(table_, r, c, value, headings[c]);
    }
  }
  table_->resizeColumnsToContents();
  // The selection is restored by row number, not by photo. If row 3 was current and only 2 rows
  // remain, none is selected again.
  if (selected >= 0 && selected < rows) table_->selectRow(selected);
  // Called directly because selecting a row that is already selected emits no signal, though its
  // values may have changed.
  updateButton();
}

void PhotoTool::updateButton() {
  const int row = table_->currentRow();
  // The row is tested first: -1, meaning no current row, would become a huge index once cast to
  // size_t.
  applyButton_->setEnabled(row >= 0 &&
                           HasValues(ShotOfRow(report_, static_cast<std::size_t>(row))));
}

void PhotoTool::applyRow(int row) {
  if (row < 0) row = table_->currentRow();
  if (row < 0 || row >= static_cast<int>(report_.rows.size())) return;
  const ShotValues shot = ShotOfRow(report_, static_cast<std::size_t>(row));
  // Enter or a double click gets here even while the button is disabled, so the button's test is
  // repeated.
  if (!HasValues(shot)) return;
  const WindowChoice choice = ChooseInputs(shot, separator_.toStdString(), WindowLanguage());
  if (apply_) apply_(choice);
  // The row's first cell fills the %1 of the sentence, and each note of the choice adds a line:
  // two notes make three lines.
  QStringList said{Text(photo_texts::kApplied)
                       .arg(FromUtf8(report_.rows[static_cast<std::size_t>(row)].front()))};
  for (const std::string& note : choice.notes) said << FromUtf8(note);
  said_->setText(said.join(u'\n'));
  said_->show();
}

void PhotoTool::chooseFiles() {
  const QStringList files = QFileDialog::getOpenFileNames(this, Text(photo_texts::kAddTitle));
  if (!files.isEmpty()) addFiles(files);
}

}  // namespace calvora
