// The planning tools' camera, from the window's reference tables.
#include "calc/planning/camera.h"

#include <cstddef>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/tables.h"
#include "window_model/controls.h"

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

// The entries of `list` that stand for the numbers of `table`, the first `count` of them.
std::vector<ListNumber> Numbered(List list, const std::vector<Extended>& table, std::size_t count) {
  const std::vector<std::string> texts = ListEntries(list);
  std::vector<ListNumber> entries;
  for (std::size_t k = 0; k < count && k < texts.size() && k < table.size(); ++k) {
    entries.push_back({texts[k], table[k]});
  }
  return entries;
}

Extended CircleBy(const CircleRule& rule, const FormatChoice& format) {
  if (const auto* imposed = std::get_if<Imposed>(&rule)) return imposed->c;
  if (const auto* print = std::get_if<FromPrint>(&rule)) {
    return PrintCircle(LongSideOf(format), *print);
  }
  if (const auto* pixels = std::get_if<FromPixels>(&rule)) {
    return PixelCircle(LongSideOf(format), *pixels);
  }
  const Tables& t = FilledTables();
  return ComputedCoC(DiagonalOf(format), t.TabDiag.at(static_cast<std::size_t>(t.Idx2436)));
}

}  // namespace

Extended DiagonalOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return Diagonal(sides->larg, sides->haut);
  }
  return FilledTables().TabDiag.at(static_cast<std::size_t>(std::get<int>(format)));
}

Extended LongSideOf(const FormatChoice& format) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return sides->larg < sides->haut ? sides->haut : sides->larg;
  }
  return FilledTables().TabLarg.at(static_cast<std::size_t>(std::get<int>(format)));
}

std::string FormatText(const FormatChoice& format, std::string_view separator) {
  if (const auto* sides = std::get_if<FormatSides>(&format)) {
    return FormatGeneral(sides->larg, 4, separator) + " x " +
           FormatGeneral(sides->haut, 4, separator) + " mm";
  }
  return ListEntries(List::Format).at(static_cast<std::size_t>(std::get<int>(format)));
}

int FixedFormatCount() {
  return FilledTables().IdxAutreFrm;
}

Camera MakeCamera(const FormatChoice& format, Extended F, const CircleRule& rule) {
  Camera camera{F, std::nullopt, format, rule};
  try {
    camera.c = CircleBy(rule, format);
  } catch (const CalcFault&) {
  }
  return camera;
}

Extended CircleOf(const Camera& camera) {
  if (!camera.c) throw CalcFault{};
  return *camera.c;
}

std::string CircleAndRule(const Camera& camera, std::string_view separator) {
  try {
    return CircleText(CircleOf(camera), camera.rule, LongSideOf(camera.format), separator);
  } catch (const CalcFault&) {
    return {};
  }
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

const std::vector<ListNumber>& ApertureEntries() {
  static const std::vector<ListNumber> entries =
      Numbered(List::Ouverture, FilledTables().TabOuv, FilledTables().TabOuv.size());
  return entries;
}

const std::vector<ListNumber>& FocalEntries() {
  // The list's last entry takes a typed focal length.
  static const std::vector<ListNumber> entries = Numbered(
      List::Focale, FilledTables().TabFoc, static_cast<std::size_t>(EntryCount(List::Focale) - 1));
  return entries;
}

}  // namespace calvora
