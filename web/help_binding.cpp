// The help for the page: its document (its bytes, fetched by the page) as HTML, the help window
// as designed (size and rights notice), and the contrast rule that keeps the document's colours
// readable on the viewer's ground.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

#include "colour/contrast.h"
#include "help/design/help_window.h"
#include "help/rtf/html.h"
#include "help/rtf/load.h"
#include "text/catalogue.h"
#include "web/page_language.h"

namespace calvora {
namespace {

using emscripten::val;

// The help document (its bytes) as HTML; empty when they are neither rich nor plain text.
std::string HelpHtml(const val& bytes) {
  std::string data(bytes["length"].as<std::size_t>(), '\0');
  val view(
      emscripten::typed_memory_view(data.size(), reinterpret_cast<unsigned char*>(data.data())));
  view.call<void>("set", bytes);
  const std::optional<rtf::Document> document = rtf::LoadDocument(data);
  return document ? rtf::ToHtml(*document) : std::string();
}

// The designed help window in the language tagged `tag`: title, client size, the rights notice
// under the document, and the messages for a document missing or unreadable.
val HelpWindow(const std::string& tag) {
  const Language language = PageLanguage(tag);
  const auto words = [language](std::string_view context, std::string_view french) {
    return std::string(Translated(language, context, french));
  };
  val window = val::object();
  window.set("title", words("help", kHelpTitle));
  window.set("width", kHelpClientWidth);
  window.set("height", kHelpClientHeight);
  window.set("notice", words("help", kRightsNotice));
  window.set("missing", WithValues(words("errors", kMissingDocument), {HelpResourceOf(language)}));
  window.set("unreadable", words("errors", kUnreadableDocument));
  return window;
}

Rgb RgbOf(const val& channels) {
  return {channels[0].as<int>(), channels[1].as<int>(), channels[2].as<int>()};
}

// `text` ([red, green, blue]) as the desktop's help shows it on `background`: itself when it
// reads, else the nearest colour that does.
val ReadableColour(const val& background, const val& text) {
  const Rgb readable = ReadableOn(RgbOf(background), RgbOf(text));
  val channels = val::array();
  for (const int c : {readable.red, readable.green, readable.blue}) channels.call<void>("push", c);
  return channels;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_help) {
  using namespace calvora;
  emscripten::function("helpHtml", &HelpHtml);
  emscripten::function("helpWindow", &HelpWindow);
  emscripten::function("readableOn", &ReadableColour);
}
