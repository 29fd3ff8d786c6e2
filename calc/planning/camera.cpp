// The planning tools' camera, from the window's reference tables.
#include "calc/planning/camera.h"

#include <cstddef>

#include "calc/controls.h"
#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/tables.h"

namespace calvora {

namespace {

int EntryCount(List list) {
  return static_cast<int>(ListEntries(list).size());
}

// The tables as the window holds them once created, before any pass has written the
// other-format entry.
const Tables& FilledTables() {
  static const Tables tables = [] {
    Tables t;
    t.Size(EntryCount(List::Format));
    t.Fill(EntryCount(List::Focale), EntryCount(List::Ouverture));
    return t;
  }();
  return tables;
}

Extended DiagonalOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return Diagonal(sides->larg, sides->haut);
  }
  return FilledTables().TabDiag.at(static_cast<std::size_t>(std::get<int>(format)));
}

}  // namespace

int FixedFormatCount() {
  return FilledTables().IdxAutreFrm;
}

Camera MakeCamera(const FormatChoice& format, Extended F, std::optional<Extended> imposed) {
  if (imposed) return {F, imposed};
  try {
    const Tables& t = FilledTables();
    return {F, ComputedCoC(DiagonalOf(format), t.TabDiag.at(static_cast<std::size_t>(t.Idx2436)))};
  } catch (const CalcFault&) {
    return {F, std::nullopt};
  }
}

Extended CircleOf(const Camera& camera) {
  if (!camera.c) throw CalcFault{};
  return *camera.c;
}

WindowCamera CameraOfWindow(const Controls& controls, std::string_view separator) {
  const Tables& t = FilledTables();
  WindowCamera camera{controls.itemIndex(List::Format), {}, {}, {}, {}};
  if (camera.format == t.IdxAutreFrm) {
    camera.larg = controls.text(Edit::FrmH);
    camera.haut = controls.text(Edit::FrmV);
  }
  const int focale = controls.itemIndex(List::Focale);
  if (OnLastEntry(controls, List::Focale)) {
    camera.focal = controls.text(Edit::FocDiff);
  } else if (focale >= 0 && static_cast<std::size_t>(focale) < t.TabFoc.size()) {
    camera.focal = FormatGeneral(t.TabFoc[static_cast<std::size_t>(focale)], 4, separator);
  }
  if (controls.radioIndex() == 1) camera.coc = controls.text(Edit::CConf);
  return camera;
}

const std::vector<ApertureEntry>& ApertureEntries() {
  static const std::vector<ApertureEntry> entries = [] {
    const std::vector<std::string> texts = ListEntries(List::Ouverture);
    const Tables& t = FilledTables();
    std::vector<ApertureEntry> e;
    for (std::size_t k = 0; k < texts.size() && k < t.TabOuv.size(); ++k) {
      e.push_back({texts[k], t.TabOuv[k]});
    }
    return e;
  }();
  return entries;
}

}  // namespace calvora
