// The main window held in memory for the engine and settings tests: controls that can report a
// raw list index, events recorded on their way to the window's logic, and inputs set the way
// calvora-calc sets them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/row_name.h"
#include "window_model/base.h"
#include "window_model/memory_controls.h"

namespace calvora::test {

class TestControls : public MemoryControls {
 public:
  // A window whose list reports an index the list does not have.
  int itemIndex(List list) const override {
    const auto& forced = forcedIndex[static_cast<std::size_t>(list)];
    return forced ? *forced : MemoryControls::itemIndex(list);
  }

  std::array<std::optional<int>, kListCount> forcedIndex;
};

// Records which events the controls raise, then passes them to the window.
class EventLog : public ControlEvents {
 public:
  explicit EventLog(TBase& base) : base_(base) {}
  void changed(Sender sender) override {
    fired.push_back(sender);
    base_.changed(sender);
  }
  std::vector<Sender> fired;

 private:
  TBase& base_;
};

// The inputs, at their defaults unless a test says otherwise.
struct Inputs {
  int format = 8, focale = 11, ouverture = 5, calculCoC = 0;
  std::string focDiff = "", frmH = "", frmV = "", cConf = "", distance = "10";
};

struct Window {
  explicit Window(std::string separator = ",") : base(controls, std::move(separator)) {
    controls.setEvents(&log);
  }

  TestControls controls;
  TBase base;
  EventLog log{base};

  // As after a first start without a settings file.
  void Start() {
    base.FormCreate([](TBase& b) { b.InitValDef(); });
  }

  // Sets every input through its code setter without running a handler.
  void Set(const Inputs& in) {
    controls.setEvents(nullptr);
    controls.setItemIndex(List::Format, in.format);
    controls.setItemIndex(List::Focale, in.focale);
    controls.setItemIndex(List::Ouverture, in.ouverture);
    controls.setRadioIndex(in.calculCoC);
    controls.setText(Edit::FocDiff, in.focDiff);
    controls.setText(Edit::FrmH, in.frmH);
    controls.setText(Edit::FrmV, in.frmV);
    controls.setText(Edit::CConf, in.cConf);
    controls.setText(Edit::Distance, in.distance);
    controls.setEvents(&log);
  }

  void Compute(const Inputs& in) {
    Set(in);
    base.Calcul();
  }

  std::vector<Box> Tinted() const {
    std::vector<Box> tinted;
    for (Box b : kTintableBoxes) {
      if (controls.boxColour(b) == BoxColour::Tint) tinted.push_back(b);
    }
    return tinted;
  }
};

inline constexpr auto kAllBoxes = [] {
  std::array<Box, kBoxCount> boxes{};
  for (std::size_t k = 0; k < kBoxCount; ++k) boxes[k] = kBoxes[k].id;
  return boxes;
}();

inline std::string BoxName(Box b) {
  return std::string(Name(b));
}

}  // namespace calvora::test
