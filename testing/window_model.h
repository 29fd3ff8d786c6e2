// The main window's logic on in-memory controls, driven by user events and checked after each
// one against what it must show: every result box holds what a fresh window computes from the
// same inputs, so that no box keeps a text of earlier inputs; a tinted box is empty and an
// empty one tinted (but the equivalent focal length and speed of a pass that stopped before
// them); the enabled, visible and focus states follow the handlers that ran; a save, a load and
// a save give the same bytes. The controls hold every code setter to the event rules. A
// difference throws ModelMismatch naming the event after which it was seen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "testing/ruled_controls.h"
#include "window_model/base.h"
#include "window_model/controls.h"

namespace calvora::testing {

class WindowModel : public ControlEvents {
 public:
  // The window's creation with `settings` as the bytes of its settings file.
  void Start(std::string_view settings);
  void ChooseListEntry(List list, int index);  // an index that names no entry: typed text
  void Type(Edit edit, std::string_view text);
  void ClickOption(int choice);
  void PressDefaults();
  void ChangeSeparator(std::string_view separator);  // the regional settings changed

  const MemoryControls& controls() const { return controls_; }

  // Every event the controls raise, nested ones included (those of the settings load and of
  // the default values), reaches its handler through here; a handler ends with one pass.
  void changed(Sender sender) override;

 private:
  void Computed();
  void Check() const;
  void CheckBoxes() const;
  void CheckStates() const;
  void CheckRoundTrip() const;
  void Expect(bool holds, const std::string& what) const;

  RuledControls controls_{*this};
  std::string separator_ = ",";
  TBase base_{controls_, separator_};
  bool loading_ = false;
  int events_ = 0;  // user events so far, for the messages; 0 is the start

  std::array<std::string, kBoxCount> texts_;  // designed: all empty
  std::array<BoxColour, kBoxCount> colours_{};
  // Whether the last FormatChange, FocaleChange found its list on the "other" entry; none ran.
  std::optional<bool> formatOther_, focaleOther_;
  std::optional<Widget> focus_;
};

}  // namespace calvora::testing
