// libFuzzer target: the main window's logic on the in-memory window, started with arbitrary
// bytes as the settings file, then driven by a sequence of user events, each checked by the
// window model (testing/window_model.h); nothing may escape but the model's mismatch, which
// aborts with its message.
//
// Input: the settings file's bytes, then "#events\n", then the events (without the marker the
// whole input is the settings file). Each event is a letter and its operand bytes:
//   'L' list index   a list entry chosen (list: byte, modulo the lists; index: signed byte,
//                    which may name no entry, as a text typed into the list's field does)
//   'T' edit n bytes a text typed into an edit box (edit: byte, modulo the edits; n bytes of
//                    any value)
//   'R' choice       an option button of CalculCoC clicked (choice: byte, modulo the options)
//   'D'              the defaults button pressed
//   'S' choice       the regional decimal separator changed (one of kSeparators)
// Other bytes are skipped; an event cut short by the end of the input is dropped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "testing/window_model.h"
#include "window_model/controls.h"

namespace {

using calvora::testing::WindowModel;

constexpr std::string_view kEventsMarker = "#events\n";
// One character each, in UTF-8: the usual two, the Arabic one, and one from each longer width.
constexpr std::string_view kSeparators[] = {",", ".", "\u066B", "\u2396", "\U0001D7CE"};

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
bool Play(WindowModel& window, std::uint8_t letter, Events& in) {
  switch (letter) {
    case 'L': {
      const auto list = in.Byte(), index = in.Byte();
      if (!index) return false;
      window.ChooseListEntry(calvora::kLists[*list % calvora::kListCount].id,
                             static_cast<std::int8_t>(*index));
      return true;
    }
    case 'T': {
      const auto edit = in.Byte(), size = in.Byte();
      if (!size) return false;
      const auto text = in.Bytes(*size);
      if (!text) return false;
      window.Type(calvora::kEdits[*edit % calvora::kEditCount].id, *text);
      return true;
    }
    case 'R': {
      const auto choice = in.Byte();
      if (!choice) return false;
      window.ClickOption(*choice % calvora::kRadioCount);
      return true;
    }
    case 'D':
      window.PressDefaults();
      return true;
    case 'S': {
      const auto choice = in.Byte();
      if (!choice) return false;
      window.ChangeSeparator(kSeparators[*choice % std::size(kSeparators)]);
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
  try {
    WindowModel window;
    window.Start(settings);
    while (const auto letter = events.Byte()) {
      if (!Play(window, *letter, events)) break;
    }
  } catch (const calvora::testing::ModelMismatch& mismatch) {
    std::fprintf(stderr, "%s\n", mismatch.what());
    std::abort();
  }
  return 0;
}
