// The printed table and card for the page (embind): the sheets the console's --pdf writes and
// the desktop prints, laid out by the same code, so that the page draws the same faces and
// pages with their texts where the layout put them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/pdf_document.h"
#include "commands/pdf_fonts.h"
#include "commands/planning.h"
#include "commands/planning_command.h"
#include "commands/printed_page.h"
#include "web/page_language.h"

namespace calvora {
namespace {

using emscripten::val;

val Mark(const PrintedMark& m) {
  val mark = val::object();
  mark.set("x", m.x);
  mark.set("y", m.y);
  if (m.kind == PrintedMark::Kind::Text) {
    mark.set("text", Utf8FromWinAnsi(m.text));
    mark.set("bold", m.font == PdfFont::Bold);
    mark.set("size", m.size);
    // The width the layout gave the text, which a font of other widths is fitted to.
    mark.set("advance", TextWidth(m.text, m.font, m.size));
  } else {
    mark.set("x2", m.x2);
    mark.set("y2", m.y2);
    mark.set("width", m.width);
    mark.set("dash", m.dashed ? kDashPoints : 0.0);
  }
  return mark;
}

// The sheets of the command named `name` for `args` (its words after its name) on `paper`
// ("a4" or "card"): each {width, height} in points with its marks, a text's {x, y, text, bold,
// size, advance} (its baseline's start, points from the sheet's bottom left corner), a line's
// {x, y, x2, y2, width, dash}. Null when the command does not print or refuses its words. Its
// words in the language the page names by `tag` ("fr", "en").
val PrintedSheets(const std::string& name, const val& args, const std::string& paper,
                  const std::string& tag) {
  const auto commands = PlanningCommands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&name](const PlanningCommand* c) { return c->name == name; });
  if (found == commands.end()) return val::null();
  const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(args);
  const std::optional<PrintedPage> page = PrintedPlanning((*found)->id, words, PageLanguage(tag));
  if (!page) return val::null();
  val sheets = val::array();
  for (const PrintedSheet& sheet : LaidOutPage(*page, paper == "card" ? Paper::Card : Paper::A4)) {
    val s = val::object();
    s.set("width", sheet.width);
    s.set("height", sheet.height);
    val marks = val::array();
    for (const PrintedMark& m : sheet.marks) marks.call<void>("push", Mark(m));
    s.set("marks", marks);
    sheets.call<void>("push", s);
  }
  return sheets;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_printed) {
  emscripten::function("printedSheets", &calvora::PrintedSheets);
}
