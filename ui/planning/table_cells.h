// A results cell of the Planification window's tables: written only when its text changed, so
// that a screen reader hears only what changed, and spoken with its heading.
#pragma once

#include <QString>

class QTableWidget;

namespace calvora {

// Sets the cell at `row`, `column` of `table` to `value`, read out as "heading : value" (an
// empty value as "non calculable").
void WriteCell(QTableWidget* table, int row, int column, const QString& value,
               const QString& heading);

}  // namespace calvora
