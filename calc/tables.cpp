// The entry texts of the three input lists next to the numbers they stand for, and the sizing
// and filling of the reference tables.
#include "tables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "checked_arith.h"

namespace calvora {

namespace {

struct FormatEntry {
  std::string_view text;
  Extended larg, haut;  // mm: long side, short side
};

struct ValueEntry {
  std::string_view text;
  Extended value;
};

// The inch sign '"' in several texts belongs to the text.
constexpr FormatEntry kFormats[] = {
    {"3,4 x 4,5 mm (1/3,2 \"]", 4.5L, 3.4L},
    {"3,8 x 4,8 mm [1/3 \"]", 4.8L, 3.8L},
    {"4,0x 5,3 mm [1/2,7 \"]", 5.3L, 4.0L},
    {"4,2 x 5,5 mm [1/2,5 \"]", 5.5L, 4.2L},
    {"4,8 x 6,4 mm [1/2 \"]", 6.4L, 4.8L},
    {"5,3 x 7,2 mm [1/1,8 \"]", 7.2L, 5.3L},
    {"6,6 x 8,8 mm [2/3 \"]", 8.8L, 6.6L},
    {"15,1 x 22,7 [APS]", 22.7L, 15.1L},
    {"24 x 36 mm [35 mm]", 36.0L, 24.0L},
    {"4,5 x 6 cm", 60.0L, 45.0L},
    {"6 x 6 cm", 60.0L, 60.0L},
    {"6 x 9 cm", 90.0L, 60.0L},
};
constexpr std::string_view kAutreFormat = "Autre Format (mm)";
constexpr int kIdx2436 = 8;

constexpr ValueEntry kFocales[] = {
    {"3 mm", 3.0L},     {"5 mm", 5.0L},     {"7 mm", 7.0L},     {"10 mm", 10.0L},
    {"12 mm", 12.0L},   {"15 mm", 15.0L},   {"18 mm", 18.0L},   {"20 mm", 20.0L},
    {"24 mm", 24.0L},   {"28 mm", 28.0L},   {"35 mm", 35.0L},   {"50 mm", 50.0L},
    {"70 mm", 70.0L},   {"85 mm", 85.0L},   {"100 mm", 100.0L}, {"135 mm", 135.0L},
    {"150 mm", 150.0L}, {"180 mm", 180.0L}, {"210 mm", 210.0L}, {"300 mm", 300.0L},
    {"400 mm", 400.0L},
};
constexpr std::string_view kAutreFocale = "Autre focale";

constexpr ValueEntry kOuvertures[] = {
    {"F/1", 1.0L},   {"F/1,4", 1.4L}, {"F/2", 2.0L},   {"F/2,8", 2.8L},
    {"F/4", 4.0L},   {"F/5,6", 5.6L}, {"F/8", 8.0L},   {"F/11", 11.0L},
    {"F/16", 16.0L}, {"F/22", 22.0L}, {"F/32", 32.0L},
};

template <typename Entries>
std::vector<std::string> Texts(const Entries& entries, std::string_view last = {}) {
  std::vector<std::string> texts;
  for (const auto& e : entries) texts.emplace_back(e.text);
  if (!last.empty()) texts.emplace_back(last);
  return texts;
}

// Resizes to `count` zeros (a negative count gives none), then writes the fixed values that
// fall inside the table.
void SizeAndFill(std::vector<Extended>& table, int count, std::span<const ValueEntry> entries) {
  table.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (std::size_t k = 0; k < entries.size() && k < table.size(); ++k) table[k] = entries[k].value;
}

}  // namespace

std::vector<std::string> ListEntries(List list) {
  switch (list) {
    case List::Format:
      return Texts(kFormats, kAutreFormat);
    case List::Focale:
      return Texts(kFocales, kAutreFocale);
    case List::Ouverture:
      return Texts(kOuvertures);
  }
  return {};
}

void Tables::Size(int formatCount) {
  IdxAutreFrm = formatCount - 1;
  const std::size_t n = static_cast<std::size_t>(std::max(IdxAutreFrm + 1, 0));
  TabLarg.assign(n, 0);
  TabHaut.assign(n, 0);
  TabDiag.assign(n, 0);
}

void Tables::Fill(int focaleCount, int ouvertureCount) {
  const std::size_t fixed = std::size(kFormats);
  for (std::size_t k = 0; k < fixed && k < TabLarg.size(); ++k) TabLarg[k] = kFormats[k].larg;
  Idx2436 = kIdx2436;
  for (std::size_t k = 0; k < fixed && k < TabHaut.size(); ++k) TabHaut[k] = kFormats[k].haut;

  const std::size_t sides = std::min(TabLarg.size(), TabHaut.size());
  for (std::size_t k = 0; k < TabDiag.size() && k < sides; ++k) {
    const Extended a = TabLarg[k], b = TabHaut[k];
    try {
      TabDiag[k] = Sqrt(Add(Mul(a, a), Mul(b, b)));
    } catch (const CalcFault&) {
      // Only the other-format entry can hold sides this large (left by a pass during the
      // settings load); every pass that selects that entry computes its diagonal again before
      // reading it, so keeping the earlier value loses nothing.
    }
  }

  SizeAndFill(TabFoc, focaleCount, kFocales);
  SizeAndFill(TabOuv, ouvertureCount, kOuvertures);
}

}  // namespace calvora
