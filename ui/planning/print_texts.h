// The texts of the Planification window's printing, copying and units, through the catalogue
// (context "planning"): shown with Tr("planning", ...).
#pragma once

#include "text/catalogue.h"

namespace calvora::print_texts {

inline constexpr char kContext[] = "planning";

inline constexpr char kPrint[] = CALVORA_TEXT("planning", "Imprimer…");
inline constexpr char kExportPdf[] = CALVORA_TEXT("planning", "Exporter en PDF…");
inline constexpr char kCopyCsv[] = CALVORA_TEXT("planning", "Copier en CSV");
inline constexpr char kPaper[] = CALVORA_TEXT("planning", "Papier");
inline constexpr char kA4[] = CALVORA_TEXT("planning", "A4");
inline constexpr char kCard[] =
    CALVORA_TEXT("planning", "Carte de poche 85 × 55 mm, pliée en deux");
inline constexpr char kPdfFiles[] = CALVORA_TEXT("planning", "Documents PDF (*.pdf)");
// %1: the file's name.
inline constexpr char kNotWritten[] =
    CALVORA_TEXT("planning", "Le fichier « %1 » n'a pas pu être écrit.");
inline constexpr char kNotPrinted[] = CALVORA_TEXT("planning", "L'impression n'a pas pu se faire.");
inline constexpr char kUnits[] = CALVORA_TEXT("planning", "Unités des distances");
inline constexpr char kMetres[] = CALVORA_TEXT("planning", "mètres");
inline constexpr char kFeet[] = CALVORA_TEXT("planning", "pieds");

}  // namespace calvora::print_texts
