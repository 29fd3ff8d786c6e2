// The reference tables that turn list selections into numbers, with the lists' entry texts
// held next to the numbers they stand for.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/lists.h"
#include "text/language.h"

namespace calvora {

// The entry texts of a list, in order, as the window shows them (UTF-8).
// In English the words of the last entries are the catalogue's ("Other format (mm)").
std::vector<std::string> ListEntries(List list, Language language = Language::French);

// A list entry with the numbers it stands for.
struct FormatEntry {
  std::string_view text;
  Extended larg, haut;  // mm: long side, short side
};
struct ValueEntry {
  std::string_view text;
  Extended value;  // mm for a focal length, the f-number for an aperture
};
// The entries that stand for fixed numbers, in their lists' order: every entry but the last of
// the format and focal length lists ("Autre Format (mm)", "Autre focale"), which take typed
// numbers.
std::span<const FormatEntry> FixedFormatEntries();
std::span<const ValueEntry> FixedFocalEntries();
std::span<const ValueEntry> ApertureEntries();
// "24 x 36 mm [35 mm]", whose diagonal the computed circle of confusion is scaled by.
inline constexpr int kIdx2436 = 8;

struct Tables {
  std::vector<Extended> TabLarg, TabHaut, TabDiag, TabFoc, TabOuv;
  int IdxAutreFrm = 0;  // "Autre Format (mm)", the last format entry
  int Idx2436 = 0;      // "24 x 36 mm [35 mm]"

  // Sizing step, before the settings load: the three format tables get formatCount zeros.
  void Size(int formatCount);
  // Filling step, after the load: fixed values, diagonals, focal lengths, f-numbers.
  void Fill(int focaleCount, int ouvertureCount);
};

}  // namespace calvora
