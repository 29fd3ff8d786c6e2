// A photo's values as the calculator's inputs: the list entries they match, or the typed values
// of the lists' other entries, and what the calculator keeps or rounds, in sentences.
//   Format: the entry whose two sides both agree within 1 % (the closest, if several), else
//   "Autre Format (mm)" with the photo's sides.
//   Focal length: the entry of that length (to 0,01 mm), else "Autre focale" with the value.
//   Aperture: the entry nearest in stops (the wider of two equally near); a sentence when it
//   is not the value read ("F/7,1 lue : F/8, la plus proche de la liste").
//   Distance: the value read; at infinity or unknown, the calculator keeps its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended/extended.h"
#include "text/language.h"
#include "window_model/controls.h"

namespace calvora {

// What a photo gives, each value when known.
struct ShotValues {
  std::optional<Extended> larg, haut;  // mm: the format's long and short sides (both or neither)
  std::optional<Extended> focal;       // mm
  std::optional<Extended> aperture;    // f-number
  std::optional<Extended> distance;    // m, when known and finite
  bool infinite = false;               // focused at infinity
};

// The calculator's inputs to set; an empty value is an input the calculator keeps.
struct WindowChoice {
  std::optional<int> format;  // the entry; the last one takes `larg` and `haut`
  std::string larg, haut;
  std::optional<int> focal;  // the entry; the last one takes `focalText`
  std::string focalText;
  std::optional<int> aperture;
  std::string distance;
  std::vector<std::string> notes;  // in the window's language, in the order of the inputs
};

// The fixed format entry whose sides agree within 1 %, the closest one.
std::optional<int> FormatEntryOf(Extended larg, Extended haut);
// The focal length entry of that length.
std::optional<int> FocalEntryOf(Extended focal);
// The aperture entry nearest in stops.
int NearestApertureEntry(Extended aperture);

// Numbers are written with `separator`, the sentences in `language`.
WindowChoice ChooseInputs(const ShotValues& shot, std::string_view separator, Language language);

// Sets the inputs as the user would: each list's entry chosen, then its event raised on
// `events`; each text through its edit's setter, which raises its own.
void SetInputs(const WindowChoice& choice, Controls& controls, ControlEvents& events);

}  // namespace calvora
