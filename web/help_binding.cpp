// The help document (its bytes, fetched by the page) as HTML.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "help/rtf/html.h"
#include "help/rtf/load.h"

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

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_help) {
  using namespace calvora;
  emscripten::function("helpHtml", &HelpHtml);
}
