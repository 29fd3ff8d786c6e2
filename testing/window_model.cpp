#include "testing/window_model.h"

#include <functional>

#include "settings/settings_file.h"

namespace calvora::testing {
namespace {

// Everything a calculation pass reads.
struct Inputs {
  std::array<int, kListCount> lists{};
  std::array<std::string, kEditCount> edits;
  int radio = 0;
  std::string separator;
};

Inputs InputsOf(const Controls& c, const std::string& separator) {
  Inputs in;
  for (const auto& l : kLists) in.lists[At(l.id)] = c.itemIndex(l.id);
  for (const auto& e : kEdits) in.edits[At(e.id)] = c.text(e.id);
  in.radio = c.radioIndex();
  in.separator = separator;
  return in;
}

// What one pass wrote: the text of each box it reached, and the colours it left.
struct Pass {
  std::array<std::optional<std::string>, kBoxCount> texts;
  std::array<BoxColour, kBoxCount> colours{};
};

class RecordingControls : public MemoryControls {
 public:
  void setBoxText(Box box, std::string_view text) override {
    written[At(box)] = std::string(text);
    MemoryControls::setBoxText(box, text);
  }
  Pass Recorded() const {
    Pass pass;
    pass.texts = written;
    for (const auto& b : kBoxes) pass.colours[At(b.id)] = boxColour(b.id);
    return pass;
  }
  std::array<std::optional<std::string>, kBoxCount> written;
};

// The pass a fresh window makes from `in`, with no history and no handler run: before the
// reference tables are filled (a pass fired by the settings load) or after.
Pass FreshPass(const Inputs& in, bool tablesFilled) {
  RecordingControls c;  // no events: the inputs are put in place without running a handler
  TBase base(c, in.separator);
  Pass pass;
  base.FormCreate([&](TBase& b) {
    for (const auto& l : kLists) c.setItemIndex(l.id, in.lists[At(l.id)]);
    for (const auto& e : kEdits) c.setText(e.id, in.edits[At(e.id)]);
    c.setRadioIndex(in.radio);
    if (tablesFilled) return;
    b.Calcul();
    pass = c.Recorded();
  });
  if (!tablesFilled) return pass;
  c.written = {};
  base.Calcul();
  return c.Recorded();
}

bool OnLast(const Controls& c, List list) {
  const int index = c.itemIndex(list);
  return index >= 0 && index == c.itemCount(list) - 1;
}

std::string BoxName(Box b) {
  return std::string(Name(b));
}

}  // namespace

void WindowModel::Expect(bool holds, const std::string& what) const {
  testing::Expect(holds, "after event " + std::to_string(events_) + ": " + what);
}

void WindowModel::Start(std::string_view settings) {
  base_.FormCreate([&](TBase& b) {
    loading_ = true;
    LoadSettingsContent(b, settings);
    loading_ = false;
  });
  Expect(!loading_, "the load did not end");
  Computed();
  Check();
}

void WindowModel::ChooseListEntry(List list, int index) {
  ++events_;
  controls_.setItemIndex(list, index);
  // The list's change event, as a user's choice raises it.
  changed(list == List::Format   ? Sender::Format
          : list == List::Focale ? Sender::Focale
                                 : Sender::Ouverture);
  Check();
}

void WindowModel::Type(Edit edit, std::string_view text) {
  ++events_;
  controls_.setText(edit, text);
  Check();
}

void WindowModel::ClickOption(int choice) {
  ++events_;
  controls_.setRadioIndex(choice);  // raises the click only for a new choice, as a click does
  Check();
}

void WindowModel::PressDefaults() {
  ++events_;
  base_.ValDefClick(Sender::ValDef);
  // It ends with FormatChange and FocaleChange, called without a list as Sender.
  formatOther_ = OnLast(controls_, List::Format);
  focaleOther_ = OnLast(controls_, List::Focale);
  Computed();
  Check();
}

void WindowModel::ChangeSeparator(std::string_view separator) {
  ++events_;
  // As the window does on a change of the regional settings.
  if (separator != separator_) {
    separator_ = separator;
    base_.setSeparator(separator_);
    base_.Calcul();
    Computed();
  }
  Check();
}

void WindowModel::changed(Sender sender) {
  base_.changed(sender);
  switch (sender) {
    case Sender::Format:
    case Sender::Ouverture:
    case Sender::Distance:
    case Sender::CConf:
      formatOther_ = OnLast(controls_, List::Format);
      // Only choosing in the format list leads on to the other format's width.
      if (*formatOther_ && sender == Sender::Format) focus_ = Widget::FrmH;
      break;
    case Sender::Focale:
      focaleOther_ = OnLast(controls_, List::Focale);
      if (*focaleOther_) focus_ = Widget::FocDiff;
      break;
    default:
      break;
  }
  Computed();
}

// A pass has just run on the current inputs: every box shows what a fresh pass on them writes;
// once the tables are filled, a pass writes every box, emptying those it cannot compute.
void WindowModel::Computed() {
  const Pass pass = FreshPass(InputsOf(controls_, separator_), !loading_);
  for (const auto& b : kBoxes) {
    const std::optional<std::string>& text = pass.texts[At(b.id)];
    Expect(loading_ || text.has_value(),
           "a pass left " + BoxName(b.id) + " as an earlier pass wrote it");
    if (text) texts_[At(b.id)] = *text;
  }
  colours_ = pass.colours;
}

void WindowModel::Check() const {
  CheckBoxes();
  CheckStates();
  CheckRoundTrip();
}

void WindowModel::CheckBoxes() const {
  for (const auto& b : kBoxes) {
    const std::string& shown = controls_.boxText(b.id);
    Expect(shown == texts_[At(b.id)],
           BoxName(b.id) + " shows \"" + shown + "\", not \"" + texts_[At(b.id)] + "\"");
    Expect(controls_.boxColour(b.id) == colours_[At(b.id)],
           BoxName(b.id) + " has the wrong colour");
  }
  // A tinted box is empty; an empty box is tinted, except the equivalent focal length and the
  // speed when the pass stopped before them.
  for (const Box b : kTintableBoxes) {
    const bool tinted = controls_.boxColour(b) == BoxColour::Tint;
    const bool untintedWhenEmpty = b == Box::FocEquival || b == Box::VitesseMin;
    Expect(
        tinted ? controls_.boxText(b).empty() : !controls_.boxText(b).empty() || untintedWhenEmpty,
        BoxName(b) + " tinted " + std::to_string(tinted) + " with \"" + controls_.boxText(b) +
            "\"");
  }
}

void WindowModel::CheckStates() const {
  const MemoryControls& c = controls_;
  // Until FormatChange first runs, the designed states: FrmDiff disabled, FrmH, FrmV enabled.
  Expect(c.enabled(Widget::FrmDiff) == formatOther_.value_or(false) &&
             c.enabled(Widget::FrmH) == formatOther_.value_or(true) &&
             c.enabled(Widget::FrmV) == formatOther_.value_or(true),
         "other-format controls");
  Expect(c.enabled(Widget::AutreFoc) == focaleOther_.value_or(false) &&
             c.enabled(Widget::FocDiff) == focaleOther_.value_or(false),
         "other-focal controls");
  const bool imposed = c.radioIndex() == 1;
  Expect(c.visible(Widget::CConf) == imposed && c.visible(Widget::Label9) == !imposed &&
             c.visible(Widget::CercleConf) == !imposed,
         "circle-of-confusion controls");
  Expect(c.focus() == focus_, "focus");
}

void WindowModel::CheckRoundTrip() const {
  const std::string saved = SettingsContent(controls_);
  MemoryControls c;
  TBase base(c);
  c.setEvents(&base);
  base.FormCreate([&](TBase& b) { LoadSettingsContent(b, saved); });
  Expect(SettingsContent(c) == saved, "save, load, save changed the bytes");
}

}  // namespace calvora::testing
