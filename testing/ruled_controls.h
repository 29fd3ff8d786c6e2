// In-memory controls that hold every code setter to the event rules as it runs: an edit raises
// its change event once when its text changes and never otherwise, a list index raises nothing
// and names an entry or leaves -1, the radio group clamps and raises its click once on a move to
// 0 or 1. Events go on to the next receiver; a broken rule throws ModelMismatch.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "window_model/memory_controls.h"

namespace calvora::testing {

// What the product did differs from what the model expects.
struct ModelMismatch : std::logic_error {
  using std::logic_error::logic_error;
};

inline void Expect(bool holds, const std::string& what) {
  if (!holds) throw ModelMismatch(what);
}

class RuledControls : public MemoryControls, public ControlEvents {
 public:
  explicit RuledControls(ControlEvents& next) : next_(next) { setEvents(this); }

  void changed(Sender sender) override;
  void setText(Edit edit, std::string_view text) override;
  void setItemIndex(List list, int index) override;
  void setRadioIndex(int index) override;

 private:
  ControlEvents& next_;
  int raised_ = 0;
};

}  // namespace calvora::testing
