// Laid-out printed sheets (commands/printed_page.h) drawn by Qt on a printer, paper or a PDF
// file: each sheet a page of its own size, drawn to its edges, its texts in a font with
// Helvetica's widths and each squeezed across to the width the layout gave it, so that what
// fits on the console's page fits on the printer's.
#pragma once

#include <vector>

#include "commands/printed_page.h"

class QPrinter;

namespace calvora {

// Sets the printer's page and draws; false when the printer cannot start or turn a page.
bool PaintSheets(QPrinter& printer, const std::vector<PrintedSheet>& sheets);

}  // namespace calvora
