// The texts of the Planification window's printing, copying and units, through the catalogue
// (context "planning"): shown with Tr("planning", ...).
#pragma once

#include <string_view>

#include "commands/planning_words.h"
#include "text/catalogue.h"

namespace calvora::print_texts {

inline constexpr char kContext[] = "planning";

inline constexpr char kPrint[] = CALVORA_TEXT("planning", "Imprimer…");
inline constexpr char kExportPdf[] = CALVORA_TEXT("planning", "Exporter en PDF…");
// Copying, the paper and the units are named as on the page (commands/planning_words.h).
inline constexpr std::string_view kCopyCsv = calvora::kCopyCsv;
inline constexpr std::string_view kPaper = calvora::kPaper;
inline constexpr std::string_view kA4 = calvora::kA4;
inline constexpr char kCard[] =
    CALVORA_TEXT("planning", "Carte de poche 85 × 55 mm, pliée en deux");
inline constexpr char kPdfFiles[] = CALVORA_TEXT("planning", "Documents PDF (*.pdf)");
// %1: the file's name.
inline constexpr char kNotWritten[] =
    CALVORA_TEXT("planning", "Le fichier « %1 » n'a pas pu être écrit.");
inline constexpr char kNotPrinted[] = CALVORA_TEXT("planning", "L'impression n'a pas pu se faire.");
inline constexpr char kUnits[] = CALVORA_TEXT("planning", "Unités des distances");
inline constexpr std::string_view kMetres = calvora::kMetres;
inline constexpr std::string_view kFeet = calvora::kFeet;

}  // namespace calvora::print_texts
