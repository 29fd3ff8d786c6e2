// The camera bodies for the page's planning camera (embind): the table of bodies the page
// fetches when a body is first chosen by name, the names completion offers, and the sides a
// chosen body writes in the format's fields, as the Planification window writes them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "commands/planning_words.h"
#include "photo/body_sides.h"
#include "photo/table_bodies.h"
#include "web/page_bodies.h"
#include "web/page_language.h"

namespace calvora {
namespace {

using emscripten::val;

val CameraNames() {
  val names = val::array();
  if (const TableBodies* bodies = LoadedPageBodies()) {
    for (const std::string& name : bodies->Names()) names.call<void>("push", name);
  }
  return names;
}

// {larg, haut} for the body named, or null.
val CameraSides(const std::string& name, const std::string& separator) {
  const TableBodies* bodies = LoadedPageBodies();
  if (!bodies) return val::null();
  const std::optional<BodySides> sides = SidesOfBody(*bodies, name, separator);
  if (!sides) return val::null();
  val out = val::object();
  out.set("larg", sides->larg);
  out.set("haut", sides->haut);
  return out;
}

// The field's words in the language the page names by its tag.
val CameraWords(const std::string& tag) {
  const Language language = PageLanguage(tag);
  val words = val::object();
  for (const auto& [key, french] :
       {std::pair{"label", kBodyLabel}, std::pair{"hint", kBodyHint},
        std::pair{"chosen", kBodyChosen}, std::pair{"unknown", kBodyUnknown},
        std::pair{"loading", kBodyLoading}, std::pair{"unavailable", kBodyUnavailable}}) {
    words.set(key, std::string(PlanningWord(french, language)));
  }
  return words;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(camera_bodies) {
  emscripten::function("loadCameraBodies", &calvora::LoadPageBodies);
  emscripten::function("cameraNames", &calvora::CameraNames);
  emscripten::function("cameraSides", &calvora::CameraSides);
  emscripten::function("cameraWords", &calvora::CameraWords);
}
