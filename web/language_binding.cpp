// The page's languages: its own texts in French or in English, by key, from the catalogue, and
// the unit its planning tools start in.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "text/catalogue.h"
#include "text/region.h"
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

// Whether the planning tools start in feet on the page in the language tagged `tag`, for the
// browser's languages `tags` (navigator.languages).
bool PageFeetByDefault(const std::string& tag, const val& tags) {
  const std::vector<std::string> languages = emscripten::vecFromJSArray<std::string>(tags);
  return FeetByDefault(PageLanguage(tag), FirstRegion(languages));
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_language) {
  using namespace calvora;
  emscripten::function("pageTexts", &PageTextsIn);
  emscripten::function("feetByDefault", &PageFeetByDefault);
}
