// The same picture on another format.
#include "calc/planning/equivalence.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/planning_error.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// The row of B with the lists' nearest focal length and aperture.
constexpr char kListsRow[] = CALVORA_TEXT("planning", "B (listes)");

// Column indices into a row. Their order must match the header list in Equivalence; kDistMin,
// kDistMax and kProfondeur must stay adjacent because SetupRow copies their figures as a block,
// and kRemarque must stay last because Row takes its size from it.
enum Field {
  kAppareil,
  kFormat,
  kFocale,
  kN,
  kDistance,
  kCercleConf,
  kHyperFoc,
  kDistMin,
  kDistMax,
  kProfondeur,
  kFlou,
  kFlouFormat,
  kRemarque,
};

// A row's texts and their figures.
struct Row {
  // Both vectors start with all 13 cells, so any column can be assigned by index and one left
  // unset shows as an empty text with a default figure.
  std::vector<std::string> texts = std::vector<std::string>(kRemarque + 1);
  std::vector<Figure> figures = std::vector<Figure>(kRemarque + 1);
};

// One setup's row: its camera at f-number N focused at s, with the blur of a point at d.
Row SetupRow(std::string name, const Camera& camera, Extended N, Extended s, FarDistance d,
             std::string_view separator) {
  // The inputs are written first, then the blur and the depth of field are tried separately, so a
  // fault in one does not blank the other.
  Row out;
  std::vector<std::string>& row = out.texts;
  std::vector<Figure>& figures = out.figures;
  row[kAppareil] = std::move(name);
  row[kFormat] = FormatText(camera.format, separator);
  row[kFocale] = FormatGeneral(camera.F, 4, separator) + " mm";
  figures[kFocale] = NumberFigure(camera.F);
  row[kN] = FormatGeneral(N, 3, separator);
  figures[kN] = NumberFigure(N);
  row[kDistance] = PlanningDistanceText(s, separator);
  figures[kDistance] = LengthFigure(s);
  const Extended f = Metres(camera.F);
  try {
    // Equivalence checks s against A's and the exact B's focal lengths, not against the one picked
    // from the list. With an exact 33,33 mm, a listed 35 mm and s at 34 mm, the call gets this far
    // and the list row simply has no blur.
    if (s > f && (!d || *d > f)) {
      const Extended b = BlurDisc(camera.F, N, s, d);
      BlurTexts texts = BlurTextsOf(b, camera.format, separator);
      row[kFlou] = std::move(texts.mm);
      figures[kFlou] = NumberFigure(b);
      row[kFlouFormat] = std::move(texts.percent);
      figures[kFlouFormat] = NumberFigure(texts.percentValue);
    }
  } catch (const CalcFault&) {
  }
  row[kCercleConf] = CircleAndRule(camera, separator);
  // The figure follows camera.c alone, so a camera without a circle still gets its text cell from
  // CircleAndRule but a default figure.
  if (camera.c) figures[kCercleConf] = NumberFigure(*camera.c);
  try {
    const Extended c = CircleOf(camera);
    const Extended Hf = Hyperfocal(camera.F, N, c);
    row[kHyperFoc] = PlanningDistanceText(Hf, separator);
    figures[kHyperFoc] = LengthFigure(Hf);
    LimitTexts limits = LimitTextsAt(Hf, s, f, separator);
    row[kDistMin] = std::move(limits.near);
    row[kDistMax] = std::move(limits.far);
    row[kProfondeur] = std::move(limits.depth);
    // Placed by position: near, far and depth land in columns 7, 8 and 9. A fourth figure from
    // LimitTextsAt would spill into the blur's column.
    std::copy(limits.figures.begin(), limits.figures.end(), figures.begin() + kDistMin);
  } catch (const CalcFault&) {
  }
  return out;
}

// Texts and figures are pushed together so that the same index in both lists means the same setup.
void Add(Report& report, Row row) {
  report.rows.push_back(std::move(row.texts));
  report.figures.push_back(std::move(row.figures));
}

// "35 mm au lieu de 33,33 mm (cadrage plus serré)", "F/5,6 au lieu de F/5,33", "F/8"...:
// `same` with the chosen text when it is the exact one, else `differs` with both.
std::string Instead(const std::string& chosen, const std::string& exact, std::string_view same,
                    std::string_view differs, Language language) {
  // The displayed texts are compared, not the values, so a difference lost in rounding counts as
  // no difference and the sentence never says "50 mm au lieu de 50 mm".
  if (chosen == exact) return WithValues(Translated(language, "planning", same), {chosen});
  return WithValues(Translated(language, "planning", differs), {chosen, exact});
}

// What the lists' entries change from the exact setup B, in a sentence.
std::string Differences(const std::vector<std::string>& lists,
                        const std::vector<std::string>& exact, Extended listF, Extended exactF,
                        Language language) {
  const auto said = [language](std::string_view pattern,
                               std::initializer_list<std::string_view> values) {
    return WithValues(Translated(language, "planning", pattern), values);
  };
  // A longer focal length frames more tightly. Equal lengths also fall in the "plus large" branch,
  // but their texts are then identical and Instead uses the first pattern.
  const std::string framing =
      Instead(lists[kFocale], exact[kFocale], CALVORA_TEXT("planning", "%1 (même cadrage)"),
              listF > exactF ? CALVORA_TEXT("planning", "%1 au lieu de %2 (cadrage plus serré)")
                             : CALVORA_TEXT("planning", "%1 au lieu de %2 (cadrage plus large)"),
              language);
  // The focal cell already carries its " mm", whereas the N cell is a bare number, so "F/" is
  // added here to both sides.
  std::string sentence =
      said(CALVORA_TEXT("planning", "Avec les listes : %1 et %2"),
           {framing, Instead("F/" + lists[kN], "F/" + exact[kN], "%1",
                             CALVORA_TEXT("planning", "%1 au lieu de %2"), language)});
  std::string effects;
  const auto effect = [&effects](const std::string& words) {
    effects += (effects.empty() ? "" : ", ") + words;
  };
  // A comparison needs both sides; if either setup has no depth, the clause is dropped rather than
  // written with a blank. The blur below follows the same rule.
  if (!lists[kProfondeur].empty() && !exact[kProfondeur].empty()) {
    effect(Instead(lists[kProfondeur], exact[kProfondeur],
                   CALVORA_TEXT("planning", "profondeur de champ %1 (la même)"),
                   CALVORA_TEXT("planning", "profondeur de champ %1 au lieu de %2"), language));
  }
  if (!lists[kFlouFormat].empty() && !exact[kFlouFormat].empty()) {
    effect(Instead(lists[kFlouFormat], exact[kFlouFormat],
                   CALVORA_TEXT("planning", "flou %1 (le même) du grand côté"),
                   CALVORA_TEXT("planning", "flou %1 au lieu de %2 du grand côté"), language));
  }
  // With no effect to report the sentence stops after the focal length and aperture, without a
  // dangling semicolon.
  if (!effects.empty()) sentence = said(CALVORA_TEXT("planning", "%1 ; %2"), {sentence, effects});
  return sentence + ".";
}

// The same sentence with its depths of field as lengths, for a front end to write them in feet.
Figure DifferencesFigure(Row lists, Row exact, Extended listF, Extended exactF, Language language) {
  const Figure listDepth = lists.figures[kProfondeur], exactDepth = exact.figures[kProfondeur];
  // Only two computed depths can be converted to another unit; otherwise the default figure is
  // returned and the remark has just its plain text.
  if (listDepth.kind != Figure::Kind::Depth || exactDepth.kind != Figure::Kind::Depth) return {};
  std::vector<Figure> parts{listDepth};
  // Differences chooses its wording by comparing texts, so the placeholders must be equal exactly
  // when the real depths were. Equal depths both become "{0}" with one part, giving "(la même)";
  // different ones become "{0}" and "{1}" with two parts, giving "{0} au lieu de {1}". The
  // comparison has to come before either text is overwritten, and the rows are taken by value so
  // the caller's keep their real texts.
  if (lists.texts[kProfondeur] == exact.texts[kProfondeur]) {
    exact.texts[kProfondeur] = "{0}";
  } else {
    exact.texts[kProfondeur] = "{1}";
    parts.push_back(exactDepth);
  }
  lists.texts[kProfondeur] = "{0}";
  return {Figure::Kind::Sentence,
          {},
          4,
          Differences(lists.texts, exact.texts, listF, exactF, language),
          std::move(parts)};
}

}  // namespace

LensSetup EquivalentSetup(const Camera& a, Extended N, const FormatChoice& b) {
  const Extended from = DiagonalOf(a.format), to = DiagonalOf(b);
  // F and N are scaled by the same ratio of diagonals, which keeps F / N, the aperture's diameter,
  // unchanged. For a diagonal two thirds as long, 50 mm at F/8 becomes 33,33 mm at F/5,33, and
  // both give 6,25 mm.
  return {Div(Mul(a.F, to), from), Div(Mul(N, to), from)};
}

Camera CameraOnFormat(const Camera& a, const FormatChoice& b, Extended F) {
  // Only an imposed circle is rescaled here, since it is a fixed length: 0,03 mm becomes 0,02 mm
  // on a diagonal two thirds as long. The other rules pass unchanged to MakeCamera together with
  // the new format.
  CircleRule rule = a.rule;
  if (const auto* imposed = std::get_if<Imposed>(&a.rule)) {
    try {
      rule = Imposed{Div(Mul(imposed->c, DiagonalOf(b)), DiagonalOf(a.format))};
    } catch (const CalcFault&) {
      // If the scaling fails the camera is returned without a circle, so A's unscaled value is not
      // applied to B.
      return {F, std::nullopt, b, rule};
    }
  }
  return MakeCamera(b, F, rule);
}

const ValueEntry& NearestEntry(std::span<const ValueEntry> entries, Extended value) {
  // The list must not be empty, as front() needs an element. The result refers into the caller's
  // entries and is valid only as long as they are.
  const ValueEntry* nearest = &entries.front();
  const auto distance = [value](Extended x) { return x > value ? Sub(x, value) : Sub(value, x); };
  for (const ValueEntry& entry : entries) {
    // Nearness is a plain difference, not a ratio: for 5,33, an entry of 5,6 (0,27 away) beats one
    // of 5 (0,33 away). The strict comparison keeps the earlier entry on a tie.
    if (distance(entry.value) < distance(nearest->value)) nearest = &entry;
  }
  return *nearest;
}

Report Equivalence(const Camera& a, Extended N, Extended s, FarDistance background,
                   const FormatChoice& b, std::string_view separator, Language language) {
  const Extended fA = Metres(a.F);
  // Focusing exactly at the focal length is refused too.
  if (!(s > fA)) {
    throw PlanningError(PlanningInput::Distance, PlanningProblem::NotBeyondFocalLength,
                        {PlanningDistanceText(fA, separator)}, fA);
  }
  // Stays empty when a diagonal or the scaling cannot be computed; the report is then still
  // produced, with B's rows reduced to what is known.
  std::optional<LensSetup> exact;
  try {
    exact = EquivalentSetup(a, N, b);
  } catch (const CalcFault&) {
  }
  Extended longest = fA;
  if (exact) {
    const Extended fB = Metres(exact->F);
    if (!(s > fB)) {
      throw PlanningError(PlanningInput::Distance, PlanningProblem::NotBeyondFocalLengthB,
                          {PlanningDistanceText(fB, separator)}, fB);
    }
    // One background serves both setups, so it is checked against the longer of the two focal
    // lengths.
    if (fB > longest) longest = fB;
  }
  CheckBackground(background, s, longest, separator);

  Report report{{"Appareil", "Format", "Focale", "N", "Distance", "CercleConf", "HyperFoc",
                 "DistMin", "DistMax", "Profondeur", "Flou", "FlouFormat", "Remarque"},
                {}};
  Add(report, SetupRow("A", a, N, s, background, separator));
  if (!exact) {
    // Without B's diagonal, only its format is known.
    for (const char* name : {"B", kListsRow}) {
      Row row;
      row.texts[kAppareil] = name;
      row.texts[kFormat] = FormatText(b, separator);
      row.texts[kDistance] = PlanningDistanceText(s, separator);
      row.figures[kDistance] = LengthFigure(s);
      Add(report, std::move(row));
    }
    return report;
  }
  Row rowB = SetupRow("B", CameraOnFormat(a, b, exact->F), exact->N, s, background, separator);
  const ValueEntry& focal = NearestEntry(FixedFocalEntries(), exact->F);
  const ValueEntry& aperture = NearestEntry(ApertureEntries(), exact->N);
  // The list row rebuilds its camera from the rounded focal length, so its blur and depth are
  // those of the listed values, not rounded copies of B's.
  Row rowLists = SetupRow(kListsRow, CameraOnFormat(a, b, focal.value), aperture.value, s,
                          background, separator);
  rowLists.texts[kRemarque] =
      Differences(rowLists.texts, rowB.texts, focal.value, exact->F, language);
  // Both remarks must be made before the rows are moved into the report, because they read the
  // texts and figures of each.
  rowLists.figures[kRemarque] = DifferencesFigure(rowLists, rowB, focal.value, exact->F, language);
  Add(report, std::move(rowB));
  Add(report, std::move(rowLists));
  return report;
}

}  // namespace calvora
