// The page's languages: its own texts in French or in English, by key, from the catalogue.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "text/catalogue.h"
#include "web/page_language.h"
#include "web/page_texts.h"

namespace calvora {
namespace {

using emscripten::val;

// The page's texts in the language tagged `tag` ("fr", "en").
val PageTextsIn(const std::string& tag) {
  const Language language = PageLanguage(tag);
  val texts = val::object();
  for (const PageText& t : PageTexts()) {
    texts.set(std::string(t.key), std::string(Translated(language, "page", t.french)));
  }
  return texts;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_language) {
  using namespace calvora;
  emscripten::function("pageTexts", &PageTextsIn);
}
