// The reference tables that turn list selections into numbers, with the lists' entry texts
// held next to the numbers they stand for.
#pragma once

#include <string>
#include <vector>

#include "calc/extended/extended.h"
#include "calc/lists.h"

namespace calvora {

// The entry texts of a list, in order, as the window shows them (UTF-8).
std::vector<std::string> ListEntries(List list);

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
