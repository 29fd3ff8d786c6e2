// Filling the results table and its warnings.
#include "ui/planning/results_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "ui/planning/planning_texts.h"
#include "ui/qt_text.h"

namespace calvora {

namespace {

// What a screen reader says of a cell: its heading and its value.
QTableWidgetItem* Cell(std::string_view heading, const std::string& value) {
  auto* item = new QTableWidgetItem(FromUtf8(value));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  const QString shown =
      value.empty() ? QString::fromUtf8(planning_texts::kNoValue) : FromUtf8(value);
  item->setData(Qt::AccessibleTextRole, FromUtf8(heading) + QStringLiteral(" : ") + shown);
  return item;
}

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

}  // namespace

ResultsView::ResultsView(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget(this)), notes_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
  const std::size_t width = figures.columns.size();
  QStringList headings;
  for (const ShownColumn& c : figures.columns) headings << FromUtf8(c.heading);
  table_->clear();
  if (figures.rows.size() == 1) {
    // One row reads down: a heading before each cell.
    table_->setColumnCount(1);
    table_->setRowCount(static_cast<int>(width));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->show();
    table_->setVerticalHeaderLabels(headings);
    for (std::size_t k = 0; k < width; ++k) {
      table_->setItem(static_cast<int>(k), 0, Cell(figures.columns[k].heading, figures.rows[0][k]));
    }
  } else {
    table_->setColumnCount(static_cast<int>(width));
    table_->setRowCount(static_cast<int>(figures.rows.size()));
    table_->horizontalHeader()->show();
    table_->verticalHeader()->hide();
    table_->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < figures.rows.size(); ++r) {
      for (std::size_t k = 0; k < width; ++k) {
        table_->setItem(static_cast<int>(r), static_cast<int>(k),
                        Cell(figures.columns[k].heading, figures.rows[r][k]));
      }
    }
  }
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
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  table_->hide();
  notes_->clear();
  notes_->hide();
}

}  // namespace calvora
