// Filling the results table and its warnings.
#include "ui/planning/results_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "ui/planning/table_cells.h"
#include "ui/qt_text.h"

namespace calvora {

namespace {

// The figures and caption as one text, to tell whether they changed.
QString KeyOf(const ShownReport& figures, const QString& caption) {
  QString key = caption;
  for (const ShownColumn& c : figures.columns) key += u'\x1f' + FromUtf8(c.heading);
  for (const auto& row : figures.rows) {
    key += u'\x1e';
    for (const std::string& cell : row) key += FromUtf8(cell) + u'\x1f';
  }
  for (const std::string_view note : figures.notes) key += u'\x1d' + FromUtf8(note);
  return key;
}

// The table's shape: its headings, whether it reads down, and its number of rows.
QString ShapeOf(const ShownReport& figures) {
  QString shape = QString::number(figures.rows.size());
  for (const ShownColumn& c : figures.columns) shape += u'\x1f' + FromUtf8(c.heading);
  return shape;
}

}  // namespace

ResultsView::ResultsView(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget(this)), notes_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Rows of one line each; the columns fit their figures once the table is written.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setMinimumSectionSize(0);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  notes_->setWordWrap(true);
  notes_->setTextFormat(Qt::PlainText);
  notes_->setObjectName(QStringLiteral("notes"));
  layout->addWidget(table_);
  layout->addWidget(notes_);
  clear();
}

bool ResultsView::empty() const {
  return table_->rowCount() == 0;
}

void ResultsView::present(const ShownReport& figures, const QString& caption) {
  const QString key = KeyOf(figures, caption);
  if (key == shownKey_) return;
  shownKey_ = key;
  table_->setAccessibleName(caption);
  table_->setToolTip(caption);
  const QString shape = ShapeOf(figures);
  // One row reads down: a heading before each cell.
  const bool down = figures.rows.size() == 1;
  const int width = static_cast<int>(figures.columns.size());
  const int rows = down ? width : static_cast<int>(figures.rows.size());
  const int columns = down ? 1 : width;
  if (shape != shownShape_) {
    shownShape_ = shape;
    QStringList headings;
    for (const ShownColumn& c : figures.columns) headings << FromUtf8(c.heading);
    table_->clear();
    table_->setRowCount(rows);
    table_->setColumnCount(columns);
    table_->horizontalHeader()->setVisible(!down);
    table_->verticalHeader()->setVisible(down);
    if (down) {
      table_->setVerticalHeaderLabels(headings);
    } else {
      table_->setHorizontalHeaderLabels(headings);
    }
  }
  // Only the cells whose figures changed are written, and so announced.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int k = down ? r : c;
      const QString value = FromUtf8(
          figures.rows[static_cast<std::size_t>(down ? 0 : r)][static_cast<std::size_t>(k)]);
      WriteCell(table_, r, c, value,
                FromUtf8(figures.columns[static_cast<std::size_t>(k)].heading));
    }
  }
  table_->resizeColumnsToContents();
  table_->setVisible(!figures.rows.empty());
  // Each warning once, in the order of the rows.
  QStringList notes;
  for (const std::string_view note : figures.notes) {
    if (!note.empty() && !notes.contains(FromUtf8(note))) notes << FromUtf8(note);
  }
  notes_->setText(notes.join(u'\n'));
  notes_->setVisible(!notes.isEmpty());
}

void ResultsView::clear() {
  shownKey_.clear();
  shownShape_.clear();
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  table_->hide();
  notes_->clear();
  notes_->hide();
}

}  // namespace calvora
