// Writing a cell and its spoken text.
#include "ui/planning/table_cells.h"

#include <QTableWidget>

#include "ui/planning/planning_texts.h"
#include "ui/window_language.h"

namespace calvora {

// Writes one cell and its spoken text, creating a selectable, read-only item where there is none.
// A cell whose value is unchanged returns early without looking at the heading, so a caller must
// clear the table when its headings change.
void WriteCell(QTableWidget* table, int row, int column, const QString& value,
               const QString& heading) {
  QTableWidgetItem* item = table->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
  } else if (item->text() == value) {
    return;
  }
  item->setText(value);
  item->setData(Qt::AccessibleTextRole,
                heading + QStringLiteral(" : ") +
                    (value.isEmpty() ? Tr("planning", planning_texts::kNoValue) : value));
}

}  // namespace calvora
