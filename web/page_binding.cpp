// The page's window for the page: the user's actions forwarded to the window logic by control
// names, and its controls read back as one JSON text.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

#include "commands/planning_output.h"
#include "settings/settings_file.h"
#include "web/page_language.h"
#include "web/web_window.h"
#include "window_model/window_camera.h"

namespace calvora {
namespace {

using emscripten::val;

template <typename Id, typename Row, std::size_t N>
std::optional<Id> Find(const Row (&rows)[N], const std::string& name) {
  for (const Row& row : rows) {
    if (row.name == name) return row.id;
  }
  return std::nullopt;
}

// A field as the page holds it: the text before the highlight, the highlight, the text after
// (without a highlight the caret stands after `before`).
ListField FieldOf(const std::string& before, const std::string& highlighted,
                  const std::string& after) {
  ListField f;
  f.text = before + highlighted + after;
  f.selectionStart = before.size();
  f.selectionEnd = before.size() + highlighted.size();
  return f;
}

// Members of a JSON object, written one after the other.
class JsonMembers {
 public:
  explicit JsonMembers(std::string& out) : out_(out) { out_ += '{'; }
  JsonMembers(const JsonMembers&) = delete;
  JsonMembers& operator=(const JsonMembers&) = delete;
  ~JsonMembers() { out_ += '}'; }

  // The member's name; its value is written next.
  std::string& operator[](std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += JsonString(name) + ':';
    return out_;
  }

 private:
  std::string& out_;
  bool first_ = true;
};

const char* JsonBool(bool b) {
  return b ? "true" : "false";
}

// The page's window, addressed by control names.
class Page {
 public:
  // `tag`: the page's language ("fr", "en").
  Page(std::string separator, val saved, const std::string& tag)
      : window_(
            std::move(separator),
            saved.isString() ? std::optional<std::string>(saved.as<std::string>()) : std::nullopt,
            PageLanguage(tag)) {}

  // Everything the page draws, as one JSON text (a single crossing to the page, read at every
  // key): list fields, edit texts, the option chosen, result texts and tints, enabled and
  // visible states, and a focus move asked for (null when none).
  std::string state() {
    const WebControls& c = window_.controls();
    std::string out;
    {
      JsonMembers s(out);
      {
        JsonMembers lists(s["lists"]);
        for (const auto& l : kLists) {
          const ListField& f = c.field(l.id);
          JsonMembers field(lists[l.name]);
          field["index"] += std::to_string(f.index);
          field["before"] += JsonString(std::string_view(f.text).substr(0, f.selectionStart));
          field["highlighted"] += JsonString(
              std::string_view(f.text).substr(f.selectionStart, f.selectionEnd - f.selectionStart));
          field["after"] += JsonString(std::string_view(f.text).substr(f.selectionEnd));
        }
      }
      {
        JsonMembers edits(s["edits"]);
        for (const auto& e : kEdits) edits[e.name] += JsonString(c.text(e.id));
      }
      s["radio"] += std::to_string(c.radioIndex());
      {
        JsonMembers boxes(s["boxes"]);
        for (const auto& b : kBoxes) {
          JsonMembers box(boxes[b.name]);
          box["text"] += JsonString(c.boxText(b.id));
          box["tint"] += JsonBool(c.boxColour(b.id) == BoxColour::Tint);
        }
      }
      {
        JsonMembers enabled(s["enabled"]);
        for (const auto& w : kWidgets) enabled[w.name] += JsonBool(c.enabled(w.id));
      }
      {
        JsonMembers visible(s["visible"]);
        for (const auto& w : kWidgets) visible[w.name] += JsonBool(c.visible(w.id));
      }
      const std::optional<Widget> focus = window_.takeFocusRequest();
      s["focus"] += focus ? JsonString(Name(*focus)) : std::string("null");
    }
    return out;
  }

  std::string settings() const { return window_.settings(); }

  // The format, focal length and circle of confusion the planning tools start from, as texts
  // written with the window's separator.
  val camera() const {
    const WindowCamera c = CameraOfWindow(window_.controls(), window_.separator());
    val o = val::object();
    o.set("format", c.format);
    o.set("larg", c.larg);
    o.set("haut", c.haut);
    o.set("focal", c.focal);
    o.set("coc", c.coc);
    return o;
  }
  void setSeparator(std::string separator) { window_.setSeparator(std::move(separator)); }

  void chooseEntry(const std::string& list, int index) {
    if (const auto l = Find<List>(kLists, list)) window_.chooseEntry(*l, index);
  }
  void typeInList(const std::string& list, const std::string& before,
                  const std::string& highlighted, const std::string& after,
                  const std::string& typed) {
    if (const auto l = Find<List>(kLists, list))
      window_.typeInList(*l, FieldOf(before, highlighted, after), typed);
  }
  void eraseInList(const std::string& list, const std::string& before,
                   const std::string& highlighted, const std::string& after) {
    if (const auto l = Find<List>(kLists, list))
      window_.eraseInList(*l, FieldOf(before, highlighted, after));
  }
  void editList(const std::string& list, const std::string& before, const std::string& after) {
    if (const auto l = Find<List>(kLists, list)) window_.editList(*l, FieldOf(before, {}, after));
  }
  void editText(const std::string& edit, const std::string& text) {
    if (const auto e = Find<Edit>(kEdits, edit)) window_.editText(*e, text);
  }
  void chooseRadio(int index) { window_.chooseRadio(index); }
  // The button named `button` pressed: the window does its part (the defaults) and its role is
  // returned ("close", "help", "defaults"; empty for no button), for the page to do the rest.
  std::string press(const std::string& button) {
    const auto b = Find<Button>(kButtons, button);
    if (!b) return {};
    switch (*b) {
      case Button::Close:
        return "close";
      case Button::Help:
        return "help";
      case Button::Defaults:
        window_.pressDefaults();
        return "defaults";
    }
    return {};
  }

 private:
  WebWindow window_;
};

// Where the browser's storage keeps the settings file's lines, the picture of the controls
// last drawn and the language the visitor chose.
val StorageKeys() {
  val keys = val::object();
  keys.set("settings", "calvora/" + std::string(kSettingsFileName));
  keys.set("drawn", std::string("calvora/drawn"));
  keys.set("language", std::string("calvora/language"));
  return keys;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_page) {
  using namespace calvora;
  emscripten::function("storageKeys", &StorageKeys);
  emscripten::class_<Page>("Page")
      .constructor<std::string, emscripten::val, std::string>()
      .function("state", &Page::state)
      .function("settings", &Page::settings)
      .function("camera", &Page::camera)
      .function("setSeparator", &Page::setSeparator)
      .function("chooseEntry", &Page::chooseEntry)
      .function("typeInList", &Page::typeInList)
      .function("eraseInList", &Page::eraseInList)
      .function("editList", &Page::editList)
      .function("editText", &Page::editText)
      .function("chooseRadio", &Page::chooseRadio)
      .function("press", &Page::press);
}
