// The list entries nearest a photo's values, and their setting as the user's choices.
#include "window_model/photo_choice.h"

#include <cstddef>
#include <span>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/tables.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Turns a photo's values into the window's inputs in two steps. ChooseInputs matches each value
// against the calculator's tables and collects entry indices, typed texts and notes in a
// WindowChoice, without touching a control. SetInputs then applies that choice and raises the
// events. A value that is absent or not positive leaves its field empty, which SetInputs reads as
// an input to leave alone.
constexpr Extended kSideTolerance = 0.01_ext;    // 1 %
constexpr Extended kFocalTolerance = 0.005_ext;  // mm: the entries' own figures to 0,01 mm

// How far `a` is from `b` as a ratio above 1: in stops, its logarithm.
Extended Ratio(Extended a, Extended b) {
  // Dividing the larger by the smaller lets ratios be compared without taking logarithms, since
  // the smaller ratio is also the fewer stops. Both values must be positive.
  return a > b ? Div(a, b) : Div(b, a);
}

Extended Distance(Extended a, Extended b) {
  return a > b ? Sub(a, b) : Sub(b, a);
}

// How far a side is from an entry's, relative to the entry's.
Extended Deviation(Extended side, Extended entry) {
  // A side of 24.2 against an entry's 24 gives 0.2 / 24, about 0.0083, which is within the 1 %
  // limit; 23.7 gives 0.0125, which is not.
  return Div(Distance(side, entry), entry);
}

int IndexOf(std::size_t k) {
  return static_cast<int>(k);
}

std::string Number(Extended value, std::string_view separator) {
  return FormatGeneral(value, 4, separator);
}

std::string Note(Language language, std::string_view french) {
  return std::string(Translated(language, "window", french));
}

}  // namespace

std::optional<int> FormatEntryOf(Extended larg, Extended haut) {
  if (!(larg > 0.0_ext && haut > 0.0_ext)) return std::nullopt;
  const std::span<const FormatEntry> entries = FixedFormatEntries();
  std::optional<int> found;
  Extended closest = kSideTolerance;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Extended a = Deviation(larg, entries[k].larg);
    const Extended b = Deviation(haut, entries[k].haut);
    // The worse side decides, so one exact side cannot make up for another that is off.
    const Extended worst = a > b ? a : b;
    // A first match may lie exactly on the limit. After that only a strictly closer entry replaces
    // it, so of two equal ones the earlier stays.
    if (!(worst > closest) && (!found || worst < closest)) {
      found = IndexOf(k);
      closest = worst;
    }
  }
  return found;
}

std::optional<int> FocalEntryOf(Extended focal) {
  const std::span<const ValueEntry> entries = FixedFocalEntries();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // The limit itself counts as a match: against an entry of 18, a focal length of 18.005 fits
    // and 18.01 does not. The first fit ends the search.
    if (!(Distance(focal, entries[k].value) > kFocalTolerance)) return IndexOf(k);
  }
  return std::nullopt;
}

int NearestApertureEntry(Extended aperture) {
  const std::span<const ValueEntry> entries = ApertureEntries();
  std::size_t nearest = 0;
  for (std::size_t k = 1; k < entries.size(); ++k) {
    // Between 5.6 and 8, a value of 6.75 goes to 8 (ratio 1.185 against 1.205), although it is
    // nearer to 5.6 by subtraction. On a tie the earlier entry stays.
    if (Ratio(aperture, entries[k].value) < Ratio(aperture, entries[nearest].value)) nearest = k;
  }
  return IndexOf(nearest);
}

WindowChoice ChooseInputs(const ShotValues& shot, std::string_view separator, Language language) {
  WindowChoice choice;
  if (shot.larg && shot.haut && *shot.larg > 0.0_ext && *shot.haut > 0.0_ext) {
    choice.format = FormatEntryOf(*shot.larg, *shot.haut);
    if (!choice.format) {
      // The fixed entries have indices 0 to size() - 1, so size() is the index of the entry that
      // follows them.
      choice.format = IndexOf(FixedFormatEntries().size());  // "Autre Format (mm)"
      choice.larg = Number(*shot.larg, separator);
      choice.haut = Number(*shot.haut, separator);
    }
  } else {
    choice.notes.push_back(
        Note(language, CALVORA_TEXT("window", "Format inconnu : le calculateur garde le sien.")));
  }
  if (shot.focal && *shot.focal > 0.0_ext) {
    choice.focal = FocalEntryOf(*shot.focal);
    if (!choice.focal) {
      choice.focal = IndexOf(FixedFocalEntries().size());  // "Autre focale"
      choice.focalText = Number(*shot.focal, separator);
    }
  } else {
    choice.notes.push_back(Note(
        language, CALVORA_TEXT("window", "Focale inconnue : le calculateur garde la sienne.")));
  }
  if (shot.aperture && *shot.aperture > 0.0_ext) {
    const int k = NearestApertureEntry(*shot.aperture);
    choice.aperture = k;
    const ValueEntry& entry = ApertureEntries()[static_cast<std::size_t>(k)];
    const std::string read = FormatGeneral(*shot.aperture, 3, separator);
    // Both numbers are compared as written with the same precision, so a difference that would not
    // show in the sentence adds no note.
    if (read != FormatGeneral(entry.value, 3, separator)) {
      choice.notes.push_back(WithValues(
          Note(language, CALVORA_TEXT("window", "F/%1 lue : %2, la plus proche de la liste")),
          {read, entry.text}));
    }
  } else {
    choice.notes.push_back(Note(
        language, CALVORA_TEXT("window", "Ouverture inconnue : le calculateur garde la sienne.")));
  }
  // A positive distance is used even when the photo is also marked as focused at infinity.
  if (shot.distance && *shot.distance > 0.0_ext) {
    choice.distance = Number(*shot.distance, separator);
  } else if (shot.infinite) {
    choice.notes.push_back(Note(
        language,
        CALVORA_TEXT("window", "Mise au point à l'infini : le calculateur garde sa distance.")));
  } else {
    choice.notes.push_back(Note(
        language, CALVORA_TEXT("window", "Distance inconnue : le calculateur garde la sienne.")));
  }
  return choice;
}

void SetInputs(const WindowChoice& choice, Controls& controls, ControlEvents& events) {
  if (choice.format) {
    controls.setItemIndex(List::Format, *choice.format);
    // Raised by hand because a setter such as MemoryControls::setItemIndex is silent. It comes
    // before the sides are typed, so whatever the handler writes in those edits, the photo's
    // values go in last.
    events.changed(Sender::Format);
    if (OnLastEntry(controls, List::Format)) {
      controls.setText(Edit::FrmH, choice.larg);
      controls.setText(Edit::FrmV, choice.haut);
    }
  }
  if (choice.focal) {
    controls.setItemIndex(List::Focale, *choice.focal);
    events.changed(Sender::Focale);
    // Asks the control for its selection after the event, so the text is typed only if the list
    // still stands on its last entry.
    if (OnLastEntry(controls, List::Focale)) controls.setText(Edit::FocDiff, choice.focalText);
  }
  if (choice.aperture) {
    controls.setItemIndex(List::Ouverture, *choice.aperture);
    events.changed(Sender::Ouverture);
  }
  if (!choice.distance.empty()) controls.setText(Edit::Distance, choice.distance);
}

}  // namespace calvora
