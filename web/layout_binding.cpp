// The designed window as data for the page: its controls in creation order, with their places,
// captions, states and names in French or English, the window's caption and size, and the result
// boxes' colours.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/catalogue.h"
#include "web/page_language.h"
#include "window_model/window_layout.h"

namespace calvora {
namespace {

using emscripten::val;

// Copies into a std::string because embind turns that type into a JavaScript string, while a
// std::string_view has no such conversion built in.
val Text(std::string_view s) {
  return val(std::string(s));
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
  // Reached by a kind that has no case above, which the page then receives as a label.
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

// A colour stored as 0x00BBGGRR, as CSS writes it (#rrggbb).
std::string Css(std::uint32_t bgr) {
  // `#`, six hex digits and the closing NUL fill the eight bytes exactly.
  char text[8];
  // Red sits in the lowest byte, so it is written first: 0x00123456 gives 56, 34, 12, hence
  // "#563412". Each mask keeps its value to two digits, without which the text would be cut at the
  // buffer's end.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", bgr & 0xFFu, (bgr >> 8) & 0xFFu,
                (bgr >> 16) & 0xFFu);
  return text;
}

// The designed window, control by control in creation order, in the language tagged `tag`.
val Layout(const std::string& tag) {
  const Language language = PageLanguage(tag);
  // The French text itself is the key looked up in the catalogue's "window" context, so captions,
  // accessible names and list items all go through here, while control names and parents stay
  // untranslated as identifiers.
  const auto words = [language](std::string_view french) {
    return Text(Translated(language, "window", french));
  };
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
    o.set("caption", words(c.caption));
    o.set("tabIndex", c.tabIndex);
    o.set("enabled", c.enabled);
    o.set("visible", c.visible);
    o.set("columns", c.columns);
    o.set("dropDownCount", c.dropDownCount);
    o.set("glyph", GlyphName(c.glyph));
    // The page learns of this one tone only: a control of another tone gets false, whichever it
    // is.
    o.set("hotLight", c.tone == TextTone::HotLight);
    o.set("accessibleName", words(c.accessibleName));
    val items = val::array();
    for (const std::string& item : StartingItems(c)) items.call<void>("push", words(item));
    o.set("items", items);
    val anchors = val::array();
    for (const CaptionAnchor& a : c.anchors) {
      // Anchors without a part are left out, so the page's array can be shorter than c.anchors and
      // a position in it need not be the same position there.
      if (a.part.empty()) continue;
      val anchor = val::object();
      anchor.set("part", words(a.part));
      anchor.set("right", a.right);
      anchors.call<void>("push", anchor);
    }
    o.set("anchors", anchors);
    controls.call<void>("push", o);
  }
  val layout = val::object();
  layout.set("caption", words(kWindowCaption));
  layout.set("width", kWindowWidth);
  layout.set("height", kWindowHeight);
  layout.set("controls", controls);
  val colours = val::object();
  colours.set("info", Css(kInfoColour));
  colours.set("tint", Css(kTintColour));
  layout.set("boxColours", colours);
  return layout;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_layout) {
  using namespace calvora;
  // The string is the name the page's scripts call, so renaming it here means renaming it there.
  emscripten::function("layout", &Layout);
}
