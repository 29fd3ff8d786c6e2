// libFuzzer target: the main window's logic on the in-memory window, started with arbitrary
// bytes as the settings file, then driven by a sequence of user events. Checked on every code
// setter: the controls raise their events by the event rules. Checked after the start and
// after every event: nothing escapes; each result box holds what a fresh window computes from
// the same inputs, and once the tables are filled every pass writes every box (emptying the
// ones it cannot compute), so none keeps a text of earlier inputs; a tintable box is tinted
// exactly when it is empty; the enabled, visible and focus states follow the handlers that
// ran; a save then a load then a save gives the same bytes.
//
// Input: the settings file's bytes, then "#events\n", then the events (without the marker the
// whole input is the settings file). Each event is a letter and its operand bytes:
//   'L' list index   a list entry chosen (list: byte % 3; index: signed byte, which may name
//                    no entry, as a text typed into the list's field does)
//   'T' edit n bytes a text typed into an edit box (edit: byte % 5; n bytes of any value)
//   'R' choice       an option button of CalculCoC clicked (choice: byte % 2)
//   'D'              the defaults button pressed
//   'S' choice       the regional decimal separator changed (one of kSeparators)
// Other bytes are skipped; an event cut short by the end of the input is dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/base.h"
#include "calc/memory_controls.h"
#include "settings/settings_file.h"

namespace {

using namespace calvora;

constexpr std::string_view kEventsMarker = "#events\n";
// One character each, in UTF-8: the usual two, the Arabic one, and one from each longer width.
constexpr std::string_view kSeparators[] = {",", ".", "\u066B", "\u2396", "\U0001D7CE"};

constexpr Box kBoxes[] = {Box::FocEquival, Box::VitesseMin, Box::CercleConf, Box::HyperFoc,
                          Box::DistMin,    Box::DistMax,    Box::Calvora,    Box::Gr,
                          Box::ChObjH,     Box::ChObjV};
constexpr Box kTintable[] = {Box::Gr,      Box::ChObjH,  Box::ChObjV, Box::HyperFoc,
                             Box::DistMin, Box::DistMax, Box::Calvora};
constexpr List kLists[] = {List::Format, List::Focale, List::Ouverture};
constexpr Edit kEdits[] = {Edit::FocDiff, Edit::FrmH, Edit::FrmV, Edit::CConf, Edit::Distance};
constexpr Sender kListSenders[] = {Sender::Format, Sender::Focale, Sender::Ouverture};

int step = 0;  // the event being checked, for the failure message; 0 is the start

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "after event %d: %s\n", step, what.c_str());
  std::abort();
}

void Expect(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// Everything a calculation pass reads.
struct Inputs {
  std::array<int, 3> lists{};
  std::array<std::string, 5> edits;
  int radio = 0;
  std::string separator;
};

Inputs InputsOf(const Controls& c, const std::string& separator) {
  Inputs in;
  for (List l : kLists) in.lists[At(l)] = c.itemIndex(l);
  for (Edit e : kEdits) in.edits[At(e)] = c.text(e);
  in.radio = c.radioIndex();
  in.separator = separator;
  return in;
}

// What one pass wrote: the text of each box it reached, and the colours it left.
struct Pass {
  std::array<std::optional<std::string>, 10> texts;
  std::array<BoxColour, 10> colours{};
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
    for (Box b : kBoxes) pass.colours[At(b)] = boxColour(b);
    return pass;
  }
  std::array<std::optional<std::string>, 10> written;
};

// The pass a fresh window makes from `in`, with no history and no handler run: before the
// reference tables are filled (a pass fired by the settings load) or after.
Pass FreshPass(const Inputs& in, bool tablesFilled) {
  RecordingControls c;  // no events: the inputs are put in place without running a handler
  TBase base(c, in.separator);
  Pass pass;
  base.FormCreate([&](TBase& b) {
    for (List l : kLists) c.setItemIndex(l, in.lists[At(l)]);
    for (Edit e : kEdits) c.setText(e, in.edits[At(e)]);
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

// The window's controls, held to the event rules of the code setters as each one runs: an edit
// raises its change event once when its text changes and never otherwise, a list index raises
// nothing and names an entry or leaves -1, the radio group clamps and raises its click once on
// a move to 0 or 1. Events go on to `next`.
class RuledControls : public MemoryControls, public ControlEvents {
 public:
  explicit RuledControls(ControlEvents& next) : next_(next) { setEvents(this); }

  void changed(Sender sender) override {
    ++raised_;
    next_.changed(sender);
  }
  void setText(Edit edit, std::string_view text) override {
    const bool changes = this->text(edit) != text;
    const int before = raised_;
    MemoryControls::setText(edit, text);
    Expect(this->text(edit) == text, "an edit's text was not set");
    Expect(raised_ - before == (changes ? 1 : 0), "an edit raised the wrong events");
  }
  void setItemIndex(List list, int index) override {
    const int before = raised_;
    MemoryControls::setItemIndex(list, index);
    const bool names = index >= 0 && index < itemCount(list);
    Expect(itemIndex(list) == (names ? index : -1), "a list took the wrong index");
    Expect(raised_ == before, "a list index raised an event");
  }
  void setRadioIndex(int index) override {
    const int clamped = index < -1 ? -1 : index > 1 ? 1 : index;
    const bool click = clamped != radioIndex() && clamped >= 0;
    const int before = raised_;
    MemoryControls::setRadioIndex(index);
    Expect(radioIndex() == clamped, "the radio group took the wrong index");
    Expect(raised_ - before == (click ? 1 : 0), "the radio group raised the wrong events");
  }

 private:
  ControlEvents& next_;
  int raised_ = 0;
};

bool OnLast(const Controls& c, List list) {
  const int index = c.itemIndex(list);
  return index >= 0 && index == c.itemCount(list) - 1;
}

// The window under test, and what it must show, kept from the events it was given.
class Harness : public ControlEvents {
 public:
  void Start(std::string_view settings) {
    base_.FormCreate([&](TBase& b) {
      loading_ = true;
      LoadSettingsContent(b, settings);
      loading_ = false;
    });
    Expect(!loading_, "the load did not end");
    Computed();
    Check();
  }

  void ChooseListEntry(List list, int index) {
    controls_.setItemIndex(list, index);
    changed(kListSenders[At(list)]);  // the list's change event, as a user's choice raises it
    Check();
  }
  void Type(Edit edit, std::string_view text) {
    controls_.setText(edit, text);
    Check();
  }
  void ClickOption(int choice) {
    controls_.setRadioIndex(choice);  // raises the click only for a new choice, as a click does
    Check();
  }
  void PressDefaults() {
    base_.ValDefClick(Sender::ValDef);
    // It ends with FormatChange and FocaleChange, called without a list as Sender.
    formatOther_ = OnLast(controls_, List::Format);
    focaleOther_ = OnLast(controls_, List::Focale);
    Computed();
    Check();
  }
  void ChangeSeparator(std::string_view separator) {
    // As the window does on a change of the regional settings.
    if (separator != separator_) {
      separator_ = separator;
      base_.setSeparator(separator_);
      base_.Calcul();
      Computed();
    }
    Check();
  }

  // Every event the controls raise, nested ones included (those of the settings load and of
  // the default values), reaches its handler through here; a handler ends with one pass.
  void changed(Sender sender) override {
    base_.changed(sender);
    switch (sender) {
      case Sender::Format:
      case Sender::Ouverture:
      case Sender::Distance:
      case Sender::CConf:
        formatOther_ = OnLast(controls_, List::Format);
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

 private:
  // A pass has just run on the current inputs: the boxes it reaches take its texts, the others
  // keep theirs.
  void Computed() {
    const Pass pass = FreshPass(InputsOf(controls_, separator_), !loading_);
    for (Box b : kBoxes) {
      Expect(loading_ || pass.texts[At(b)].has_value(),
             "box " + std::to_string(At(b)) + " kept an earlier pass's text");
      if (pass.texts[At(b)]) texts_[At(b)] = *pass.texts[At(b)];
    }
    colours_ = pass.colours;
  }

  void Check() const {
    CheckBoxes();
    CheckStates();
    CheckRoundTrip();
  }

  void CheckBoxes() const {
    for (Box b : kBoxes) {
      const std::string& shown = controls_.boxText(b);
      Expect(shown == texts_[At(b)], "box " + std::to_string(At(b)) + " shows \"" + shown +
                                         "\", not \"" + texts_[At(b)] + "\"");
      Expect(controls_.boxColour(b) == colours_[At(b)],
             "box " + std::to_string(At(b)) + " has the wrong colour");
    }
    for (Box b : kTintable) {
      const bool tinted = controls_.boxColour(b) == BoxColour::Tint;
      Expect(tinted == controls_.boxText(b).empty(), "box " + std::to_string(At(b)) + " tinted " +
                                                         std::to_string(tinted) + " with \"" +
                                                         controls_.boxText(b) + "\"");
    }
  }

  void CheckStates() const {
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

  void CheckRoundTrip() const {
    const std::string saved = SettingsContent(controls_);
    MemoryControls c;
    TBase base(c);
    c.setEvents(&base);
    base.FormCreate([&](TBase& b) { LoadSettingsContent(b, saved); });
    Expect(SettingsContent(c) == saved, "save, load, save changed the bytes");
  }

  RuledControls controls_{*this};
  std::string separator_ = ",";
  TBase base_{controls_, separator_};
  bool loading_ = false;

  std::array<std::string, 10> texts_;  // designed: all empty
  std::array<BoxColour, 10> colours_{};
  // Whether the last FormatChange, FocaleChange found its list on the "other" entry; none ran.
  std::optional<bool> formatOther_, focaleOther_;
  std::optional<Widget> focus_;
};

class Events {
 public:
  explicit Events(std::string_view bytes) : bytes_(bytes) {}
  std::optional<std::uint8_t> Byte() {
    if (bytes_.empty()) return std::nullopt;
    const auto b = static_cast<std::uint8_t>(bytes_[0]);
    bytes_.remove_prefix(1);
    return b;
  }
  std::optional<std::string_view> Bytes(std::size_t n) {
    if (bytes_.size() < n) return std::nullopt;
    const std::string_view run = bytes_.substr(0, n);
    bytes_.remove_prefix(n);
    return run;
  }

 private:
  std::string_view bytes_;
};

// Plays one event; false when the input ends inside it.
bool Play(Harness& h, std::uint8_t letter, Events& in) {
  switch (letter) {
    case 'L': {
      const auto list = in.Byte(), index = in.Byte();
      if (!index) return false;
      h.ChooseListEntry(kLists[*list % 3], static_cast<std::int8_t>(*index));
      return true;
    }
    case 'T': {
      const auto edit = in.Byte(), size = in.Byte();
      if (!size) return false;
      const auto text = in.Bytes(*size);
      if (!text) return false;
      h.Type(kEdits[*edit % 5], *text);
      return true;
    }
    case 'R': {
      const auto choice = in.Byte();
      if (!choice) return false;
      h.ClickOption(*choice % 2);
      return true;
    }
    case 'D':
      h.PressDefaults();
      return true;
    case 'S': {
      const auto choice = in.Byte();
      if (!choice) return false;
      h.ChangeSeparator(kSeparators[*choice % std::size(kSeparators)]);
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = input.find(kEventsMarker);
  const std::string_view settings = input.substr(0, marker);
  Events events(marker == std::string_view::npos ? std::string_view()
                                                 : input.substr(marker + kEventsMarker.size()));

  step = 0;
  Harness h;
  h.Start(settings);
  while (const auto letter = events.Byte()) {
    ++step;
    if (!Play(h, *letter, events)) break;
  }
  return 0;
}
