// Calcul: from the current inputs to the ten result boxes. Two nested failure regions: a failure
// up to the hyperfocal distance (outer) or from the subject distance on (inner) empties and
// tints the boxes that depend on it, so that no box keeps a text computed from earlier inputs;
// nothing escapes.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/extended/number_reading.h"
#include "calc/optics.h"
#include "calc/sharpness_text.h"
#include "window_model/base.h"

namespace calvora {

namespace {

constexpr Extended kShutterFactor = 1.1_ext;

// Every lookup goes through here: an index that names no entry (-1 included) fails the region,
// as a lookup in a table that is still empty does.
template <typename Table>
auto& At(Table& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) throw CalcFault{};
  return table[static_cast<std::size_t>(index)];
}

std::optional<Extended> Parse(const Controls& c, Edit edit, const std::string& separator) {
  return ReadNumber(c.text(edit), separator);
}

// A typed focal length, format side or circle of confusion: a length of zero or less describes
// no camera, so it is as unusable as an unreadable text.
std::optional<Extended> ParseLength(const Controls& c, Edit edit, const std::string& separator) {
  const std::optional<Extended> value = Parse(c, edit, separator);
  if (value && *value > 0.0_ext) return value;
  return std::nullopt;
}

// Runs a region: false when it failed, by an unusable text or by a fault.
template <typename Region>
bool Succeeds(Region region) {
  try {
    return region();
  } catch (const CalcFault&) {
    return false;
  }
}

void Fail(Controls& c, std::initializer_list<Box> boxes) {
  for (Box b : boxes) c.setBoxText(b, "");
  for (Box b : boxes) c.setBoxColour(b, BoxColour::Tint);
}

// A whole number of millimetres or of fractions of a second, from 1 to the largest 32-bit
// value; anything else (0 for a tiny focal length, or a count too large to be a figure) is no
// figure at all.
std::optional<std::int64_t> Count(Extended value) {
  if (!(value > 0.0_ext && value < 2147483647.5_ext)) return std::nullopt;
  const std::int64_t n = Round(value);
  if (n < 1) return std::nullopt;
  return n;
}

// The equivalent focal length and the slowest hand-held speed drawn from it; when either is no
// figure both boxes are emptied and tinted, and the pass goes on.
void WriteSpeeds(Controls& c, Extended equivalent) {
  const std::optional<std::int64_t> n = Count(equivalent);
  const std::optional<std::int64_t> m =
      n ? Count(Mul(static_cast<Extended>(*n), kShutterFactor)) : std::nullopt;
  if (!m) {
    Fail(c, {Box::FocEquival, Box::VitesseMin});
    return;
  }
  c.setBoxText(Box::FocEquival, IntegerText(*n) + " mm");
  c.setBoxText(Box::VitesseMin, "1/" + IntegerText(*m) + " s");
}

}  // namespace

void TBase::Calcul() {
  for (Box b : kTintableBoxes) controls_.setBoxColour(b, BoxColour::Normal);
  OuterWritten written;
  if (!Succeeds([this, &written] { return OuterRegion(written); })) {
    Fail(controls_, {Box::Gr, Box::ChObjH, Box::ChObjV, Box::HyperFoc, Box::DistMin, Box::DistMax,
                     Box::Calvora});
    if (!written.speeds) {
      controls_.setBoxText(Box::FocEquival, "");
      controls_.setBoxText(Box::VitesseMin, "");
    }
    if (!written.coc) controls_.setBoxText(Box::CercleConf, "");
  }
}

bool TBase::OuterRegion(OuterWritten& written) {
  Controls& c = controls_;
  Tables& t = tables_;
  const auto i = [&c] { return c.itemIndex(List::Format); };

  const std::optional<Extended> F = OnLastEntry(c, List::Focale)
                                        ? ParseLength(c, Edit::FocDiff, separator_)
                                        : At(t.TabFoc, c.itemIndex(List::Focale));
  if (!F) return false;
  ValFoc = *F;

  if (i() == t.IdxAutreFrm) {
    const std::optional<Extended> a = ParseLength(c, Edit::FrmH, separator_);
    if (!a) return false;
    At(t.TabLarg, t.IdxAutreFrm) = *a;
    const std::optional<Extended> b = ParseLength(c, Edit::FrmV, separator_);
    if (!b) return false;
    At(t.TabHaut, t.IdxAutreFrm) = *b;
    At(t.TabDiag, t.IdxAutreFrm) = Diagonal(*a, *b);
  }

  WriteSpeeds(c, Div(Mul(*F, At(t.TabDiag, t.Idx2436)), At(t.TabDiag, i())));
  written.speeds = true;

  const std::optional<Extended> coc =
      c.radioIndex() == 1 ? ParseLength(c, Edit::CConf, separator_)
                          : ComputedCoC(At(t.TabDiag, i()), At(t.TabDiag, t.Idx2436));
  if (!coc) return false;
  ValCoC = *coc;
  c.setBoxText(Box::CercleConf, FormatFixed(*coc, 2, 4, separator_) + " mm");
  written.coc = true;

  const Extended N = At(t.TabOuv, c.itemIndex(List::Ouverture));
  ValHF = Hyperfocal(*F, N, *coc);
  c.setBoxText(Box::HyperFoc, DistanceText(ValHF, separator_));

  if (!Succeeds([this] { return InnerRegion(); })) {
    Fail(c, {Box::Gr, Box::ChObjH, Box::ChObjV, Box::DistMin, Box::DistMax, Box::Calvora});
  }
  return true;
}

bool TBase::InnerRegion() {
  Controls& c = controls_;
  const Extended Hf = ValHF;
  const std::optional<Extended> distance = Parse(c, Edit::Distance, separator_);
  if (!distance) return false;
  const Extended s = *distance;
  ValDist = s;
  const Extended f = Metres(ValFoc);
  if (!(s > f)) return false;

  const Sharpness limits = SharpnessAt(Hf, s, f);
  ValPNE = limits.far;
  ValPNR = limits.near;
  c.setBoxText(Box::DistMin, DistanceText(limits.near, separator_));
  c.setBoxText(Box::DistMax, FarLimitText(limits, separator_, DistanceText, language_));
  c.setBoxText(Box::Calvora, DepthText(limits, separator_, DistanceText, language_));

  const Extended g = Div(f, Sub(s, f));
  c.setBoxText(Box::Gr, FormatGeneral(g, 4, separator_));

  const Extended w = Div(Div(At(tables_.TabLarg, c.itemIndex(List::Format)), g), kMmPerM);
  const Extended h = Div(Div(At(tables_.TabHaut, c.itemIndex(List::Format)), g), kMmPerM);
  c.setBoxText(Box::ChObjH, FormatGeneral(w, 4, separator_) + " m");
  c.setBoxText(Box::ChObjV, FormatGeneral(h, 4, separator_) + " m");
  return true;
}

}  // namespace calvora
