// The entry texts of the three input lists next to the numbers they stand for, and the sizing
// and filling of the reference tables.
#include "calc/tables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "calc/extended/checked_arith.h"
#include "calc/optics.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// The inch sign '"' in several texts belongs to the text.
constexpr FormatEntry kFormats[] = {
    {"3,4 x 4,5 mm (1/3,2 \"]", 4.5_ext, 3.4_ext},
    {"3,8 x 4,8 mm [1/3 \"]", 4.8_ext, 3.8_ext},
    {"4,0x 5,3 mm [1/2,7 \"]", 5.3_ext, 4.0_ext},
    {"4,2 x 5,5 mm [1/2,5 \"]", 5.5_ext, 4.2_ext},
    {"4,8 x 6,4 mm [1/2 \"]", 6.4_ext, 4.8_ext},
    {"5,3 x 7,2 mm [1/1,8 \"]", 7.2_ext, 5.3_ext},
    {"6,6 x 8,8 mm [2/3 \"]", 8.8_ext, 6.6_ext},
    {"15,1 x 22,7 [APS]", 22.7_ext, 15.1_ext},
    {"24 x 36 mm [35 mm]", 36.0_ext, 24.0_ext},
    {"4,5 x 6 cm", 60.0_ext, 45.0_ext},
    {"6 x 6 cm", 60.0_ext, 60.0_ext},
    {"6 x 9 cm", 90.0_ext, 60.0_ext},
};
constexpr std::string_view kAutreFormat = CALVORA_TEXT("window", "Autre Format (mm)");

constexpr ValueEntry kFocales[] = {
    {"3 mm", 3.0_ext},     {"5 mm", 5.0_ext},     {"7 mm", 7.0_ext},     {"10 mm", 10.0_ext},
    {"12 mm", 12.0_ext},   {"15 mm", 15.0_ext},   {"18 mm", 18.0_ext},   {"20 mm", 20.0_ext},
    {"24 mm", 24.0_ext},   {"28 mm", 28.0_ext},   {"35 mm", 35.0_ext},   {"50 mm", 50.0_ext},
    {"70 mm", 70.0_ext},   {"85 mm", 85.0_ext},   {"100 mm", 100.0_ext}, {"135 mm", 135.0_ext},
    {"150 mm", 150.0_ext}, {"180 mm", 180.0_ext}, {"210 mm", 210.0_ext}, {"300 mm", 300.0_ext},
    {"400 mm", 400.0_ext},
};
constexpr std::string_view kAutreFocale = CALVORA_TEXT("window", "Autre focale");

constexpr ValueEntry kOuvertures[] = {
    {"F/1", 1.0_ext},   {"F/1,4", 1.4_ext}, {"F/2", 2.0_ext},   {"F/2,8", 2.8_ext},
    {"F/4", 4.0_ext},   {"F/5,6", 5.6_ext}, {"F/8", 8.0_ext},   {"F/11", 11.0_ext},
    {"F/16", 16.0_ext}, {"F/22", 22.0_ext}, {"F/32", 32.0_ext},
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

std::span<const FormatEntry> FixedFormatEntries() {
  return kFormats;
}
std::span<const ValueEntry> FixedFocalEntries() {
  return kFocales;
}
std::span<const ValueEntry> ApertureEntries() {
  return kOuvertures;
}

std::vector<std::string> ListEntries(List list, Language language) {
  switch (list) {
    case List::Format:
      return Texts(kFormats, Translated(language, "window", kAutreFormat));
    case List::Focale:
      return Texts(kFocales, Translated(language, "window", kAutreFocale));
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
      TabDiag[k] = Diagonal(a, b);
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
