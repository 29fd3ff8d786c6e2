// The WebAssembly module's face to the page (embind): the designed window as data, the page's
// window with the user's actions forwarded to it and its controls read back, the help document
// as HTML, and calvora-calc's evaluation of input lines for the corpus check (the planning
// commands are in planning_binding.cpp).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/planning/camera.h"
#include "calc/window_layout.h"
#include "commands/calc_input.h"
#include "commands/planning_output.h"
#include "help/rtf/html.h"
#include "help/rtf/load.h"
#include "web/web_window.h"

namespace calvora {
namespace {

using emscripten::val;

val Text(std::string_view s) {
  return val(std::string(s));
}

template <typename Id, typename Row, std::size_t N>
std::optional<Id> Find(const Row (&rows)[N], const std::string& name) {
  for (const Row& row : rows) {
    if (row.name == name) return row.id;
  }
  return std::nullopt;
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::Group:
      return "group";
    case ControlKind::Label:
      return "label";
    case ControlKind::List:
      return "list";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Result:
      return "result";
    case ControlKind::RadioGroup:
      return "radio";
  }
  return "label";
}

const char* GlyphName(ButtonGlyph glyph) {
  switch (glyph) {
    case ButtonGlyph::None:
      return "";
    case ButtonGlyph::Close:
      return "close";
    case ButtonGlyph::Help:
      return "help";
    case ButtonGlyph::Defaults:
      return "defaults";
  }
  return "";
}

// The designed window, control by control in creation order.
val Layout() {
  val controls = val::array();
  for (const LaidOutControl& c : kWindowLayout) {
    val o = val::object();
    o.set("name", Text(c.name));
    o.set("kind", KindName(c.kind));
    o.set("parent", Text(c.parent));
    o.set("left", c.rect.left);
    o.set("top", c.rect.top);
    o.set("width", c.rect.width);
    o.set("height", c.rect.height);
    o.set("caption", Text(c.caption));
    o.set("tabIndex", c.tabIndex);
    o.set("enabled", c.enabled);
    o.set("visible", c.visible);
    o.set("columns", c.columns);
    o.set("dropDownCount", c.dropDownCount);
    o.set("glyph", GlyphName(c.glyph));
    o.set("hotLight", c.tone == TextTone::HotLight);
    o.set("accessibleName", Text(c.accessibleName));
    val items = val::array();
    for (const std::string& item : StartingItems(c)) items.call<void>("push", item);
    o.set("items", items);
    val anchors = val::array();
    for (const CaptionAnchor& a : c.anchors) {
      if (a.part.empty()) continue;
      val anchor = val::object();
      anchor.set("part", Text(a.part));
      anchor.set("right", a.right);
      anchors.call<void>("push", anchor);
    }
    o.set("anchors", anchors);
    controls.call<void>("push", o);
  }
  val layout = val::object();
  layout.set("caption", Text(kWindowCaption));
  layout.set("width", kWindowWidth);
  layout.set("height", kWindowHeight);
  layout.set("controls", controls);
  return layout;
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
  Page(std::string separator, val saved)
      : window_(std::move(separator), saved.isString()
                                          ? std::optional<std::string>(saved.as<std::string>())
                                          : std::nullopt) {}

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
  void pressDefaults() { window_.pressDefaults(); }

 private:
  WebWindow window_;
};

// The help document (its bytes) as HTML; empty when they are neither rich nor plain text.
std::string HelpHtml(const val& bytes) {
  std::string data(bytes["length"].as<std::size_t>(), '\0');
  val view(
      emscripten::typed_memory_view(data.size(), reinterpret_cast<unsigned char*>(data.data())));
  view.call<void>("set", bytes);
  const std::optional<rtf::Document> document = rtf::LoadDocument(data);
  return document ? rtf::ToHtml(*document) : std::string();
}

// calvora-calc's output for the lines of `input`, from a fresh start; at a refused line, what
// came before and the message calvora-calc writes to its error stream.
val EvaluateCalcLines(const std::string& input, const std::string& separator) {
  std::istringstream in(input);
  std::ostringstream out;
  const std::string error = RunCalcLines(in, out, separator);
  val result = val::object();
  if (!error.empty()) result.set("error", error);
  result.set("output", out.str());
  return result;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora) {
  using namespace calvora;
  emscripten::function("layout", &Layout);
  emscripten::function("helpHtml", &HelpHtml);
  emscripten::function("evaluateCalcLines", &EvaluateCalcLines);
  emscripten::class_<Page>("Page")
      .constructor<std::string, emscripten::val>()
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
      .function("pressDefaults", &Page::pressDefaults);
}
