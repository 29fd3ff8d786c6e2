// The page's window for the page: the user's actions forwarded to the window logic by control
// names, and its controls read back as one JSON text. Plain C exports, wrapped into a class by
// page_class.js: the page reads this module before its window goes live, and a binding library's
// registration of its types would cost that start more than these few calls need.
#include <emscripten/emscripten.h>

#include <cstddef>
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
  // `saved`: the settings file's lines kept, if any; `tag`: the page's language ("fr", "en").
  Page(std::string separator, std::optional<std::string> saved, const std::string& tag)
      : window_(std::move(separator), std::move(saved), PageLanguage(tag)) {}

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
  // written with the window's separator, in one JSON object.
  std::string camera() const {
    const WindowCamera c = CameraOfWindow(window_.controls(), window_.separator());
    std::string out;
    {
      JsonMembers o(out);
      o["format"] += std::to_string(c.format);
      o["larg"] += JsonString(c.larg);
      o["haut"] += JsonString(c.haut);
      o["focal"] += JsonString(c.focal);
      o["coc"] += JsonString(c.coc);
    }
    return out;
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
// last drawn and the language the visitor chose, as one JSON object.
std::string StorageKeys() {
  std::string out;
  {
    JsonMembers keys(out);
    keys["settings"] += JsonString("calvora/" + std::string(kSettingsFileName));
    keys["drawn"] += JsonString("calvora/drawn");
    keys["language"] += JsonString("calvora/language");
  }
  return out;
}

// A text from the page: its UTF-8 bytes and their count, so that a NUL among them is kept.
std::string TextOf(const char* bytes, std::size_t size) {
  return std::string(bytes, size);
}

// The last text returned to the page, which reads it (calvora_reply_size() bytes) at once.
std::string reply;

const char* Reply(std::string text) {
  reply = std::move(text);
  return reply.data();
}

}  // namespace
}  // namespace calvora

using calvora::Page;
using calvora::Reply;
using calvora::TextOf;

extern "C" {

// `saved` is null when no lines are kept.
EMSCRIPTEN_KEEPALIVE Page* calvora_page_new(const char* separator, std::size_t separatorSize,
                                            const char* saved, std::size_t savedSize,
                                            const char* tag, std::size_t tagSize) {
  return new Page(TextOf(separator, separatorSize),
                  saved ? std::optional<std::string>(TextOf(saved, savedSize)) : std::nullopt,
                  TextOf(tag, tagSize));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_delete(Page* page) {
  delete page;
}
EMSCRIPTEN_KEEPALIVE std::size_t calvora_reply_size() {
  return calvora::reply.size();
}
EMSCRIPTEN_KEEPALIVE const char* calvora_storage_keys() {
  return Reply(calvora::StorageKeys());
}
EMSCRIPTEN_KEEPALIVE const char* calvora_page_state(Page* page) {
  return Reply(page->state());
}
EMSCRIPTEN_KEEPALIVE const char* calvora_page_settings(Page* page) {
  return Reply(page->settings());
}
EMSCRIPTEN_KEEPALIVE const char* calvora_page_camera(Page* page) {
  return Reply(page->camera());
}
EMSCRIPTEN_KEEPALIVE void calvora_page_set_separator(Page* page, const char* separator,
                                                     std::size_t size) {
  page->setSeparator(TextOf(separator, size));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_choose_entry(Page* page, const char* list, std::size_t size,
                                                    int index) {
  page->chooseEntry(TextOf(list, size), index);
}
EMSCRIPTEN_KEEPALIVE void calvora_page_type_in_list(Page* page, const char* list,
                                                    std::size_t listSize, const char* before,
                                                    std::size_t beforeSize, const char* highlighted,
                                                    std::size_t highlightedSize, const char* after,
                                                    std::size_t afterSize, const char* typed,
                                                    std::size_t typedSize) {
  page->typeInList(TextOf(list, listSize), TextOf(before, beforeSize),
                   TextOf(highlighted, highlightedSize), TextOf(after, afterSize),
                   TextOf(typed, typedSize));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_erase_in_list(Page* page, const char* list,
                                                     std::size_t listSize, const char* before,
                                                     std::size_t beforeSize,
                                                     const char* highlighted,
                                                     std::size_t highlightedSize, const char* after,
                                                     std::size_t afterSize) {
  page->eraseInList(TextOf(list, listSize), TextOf(before, beforeSize),
                    TextOf(highlighted, highlightedSize), TextOf(after, afterSize));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_edit_list(Page* page, const char* list, std::size_t listSize,
                                                 const char* before, std::size_t beforeSize,
                                                 const char* after, std::size_t afterSize) {
  page->editList(TextOf(list, listSize), TextOf(before, beforeSize), TextOf(after, afterSize));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_edit_text(Page* page, const char* edit, std::size_t editSize,
                                                 const char* text, std::size_t textSize) {
  page->editText(TextOf(edit, editSize), TextOf(text, textSize));
}
EMSCRIPTEN_KEEPALIVE void calvora_page_choose_radio(Page* page, int index) {
  page->chooseRadio(index);
}
EMSCRIPTEN_KEEPALIVE const char* calvora_page_press(Page* page, const char* button,
                                                    std::size_t size) {
  return Reply(page->press(TextOf(button, size)));
}

}  // extern "C"
