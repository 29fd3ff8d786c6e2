// The page's Photo tool (embind): the photo command run on the tags the page's reader took from
// each photo in the browser (web/site/js/photo-reader.js), by the console's rules and texts, and
// the tool's own words. Loaded with the planning tools, never on the calculator's start path.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/planning.h"
#include "commands/planning_command.h"
#include "commands/report_words.h"
#include "photo/photo_failure.h"
#include "photo/photo_inputs.h"
#include "photo/photo_source.h"
#include "text/catalogue.h"
#include "web/page_bodies.h"
#include "web/page_language.h"

namespace calvora {
namespace {

using emscripten::val;

// The tool's own texts (context "planning", as the desktop's Photo tool).
constexpr char kContext[] = "planning";
constexpr char kTitle[] = CALVORA_TEXT("planning", "Photos");
constexpr char kDrop[] = CALVORA_TEXT(
    "planning",
    "Déposer des photos ici ou les choisir : elles sont lues dans le navigateur et ne sont "
    "envoyées nulle part. Une ligne par photo.");
constexpr char kChoose[] = CALVORA_TEXT("planning", "Choisir des photos");
constexpr char kClear[] = CALVORA_TEXT("planning", "Vider la liste");
constexpr char kTableName[] = CALVORA_TEXT("planning", "Photos lues");
constexpr char kWarningHeading[] = CALVORA_TEXT("planning", "Avertissement");
constexpr char kReading[] = CALVORA_TEXT("planning", "Lecture de %1 photo(s)…");
constexpr char kRead[] = CALVORA_TEXT("planning", "%1 photo(s) lue(s).");
// The browser's reason, in its own language, is not shown.
constexpr char kReaderFailed[] =
    CALVORA_TEXT("planning", "Le lecteur de photos n'a pas pu être chargé.");

std::int64_t Whole(const val& v) {
  const double d = v.as<double>();
  return std::isfinite(d) ? static_cast<std::int64_t>(d) : 0;
}

// One photo as the page's reader gives it: {name, failure} with the reason's name, or {name, make,
// model, width, height, tags: [{key, type, count, numbers: [num, den, ...]}]}.
PhotoRead ReadOf(const val& photo) {
  if (photo["failure"].isString()) {
    // A name the engine does not know would be the reader's mistake: the metadata, as for any
    // failure of exifr's it does not tell.
    return {
        std::nullopt,
        FailureNamed(photo["failure"].as<std::string>()).value_or(PhotoFailure::DamagedMetadata)};
  }
  PhotoTags tags;
  tags.make = photo["make"].isString() ? photo["make"].as<std::string>() : "";
  tags.model = photo["model"].isString() ? photo["model"].as<std::string>() : "";
  if (photo["width"].isNumber() && photo["height"].isNumber()) {
    tags.imageSize = PixelSize{Whole(photo["width"]), Whole(photo["height"])};
  }
  const val list = photo["tags"];
  const unsigned n = list.isArray() ? list["length"].as<unsigned>() : 0;
  for (unsigned k = 0; k < n; ++k) {
    const val t = list[k];
    const std::string key = t["key"].as<std::string>();
    if (!IsTagRead(key)) continue;
    Tag tag;
    const std::int64_t type = Whole(t["type"]);
    tag.type = type >= 1 && type <= 12 ? static_cast<TagType>(type) : TagType::Undefined;
    tag.count = static_cast<std::uint64_t>(Whole(t["count"]));
    const val numbers = t["numbers"];
    const unsigned m = numbers["length"].as<unsigned>();
    for (unsigned j = 0; j + 1 < m; j += 2) {
      tag.numbers.push_back({Whole(numbers[j]), Whole(numbers[j + 1])});
    }
    tags.tags.emplace(key, std::move(tag));  // the first of a repeated tag
  }
  return {std::move(tags)};
}

// The photos the page read, each given out once by its name in the order read (two photos may
// share a name).
class PagePhotos : public PhotoSource {
 public:
  explicit PagePhotos(const val& photos) {
    const unsigned n = photos["length"].as<unsigned>();
    for (unsigned k = 0; k < n; ++k) {
      const val photo = photos[k];
      const std::string name = photo["name"].as<std::string>();
      names_.push_back(name);
      reads_[name].push_back(ReadOf(photo));
    }
  }
  PhotoRead Read(const std::string& file) const override {
    std::deque<PhotoRead>& queue = reads_[file];
    if (queue.empty()) return {std::nullopt, PhotoFailure::NotFound};
    PhotoRead read = std::move(queue.front());
    queue.pop_front();
    return read;
  }
  const CameraBodies& Bodies() const override { return PageBodies(); }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  mutable std::map<std::string, std::deque<PhotoRead>> reads_;
  std::vector<std::string> names_;
};

// The photo command's words: the page's separator and units ("m", "ft"), then the photos' names
// after "--" so that no name reads as an option.
std::vector<std::string> Words(const std::string& separator, const std::string& units,
                               const std::vector<std::string>& names,
                               std::vector<std::string> options = {}) {
  std::vector<std::string> words{"--separator", separator};
  if (units == "ft") words.insert(words.end(), {"--units", "ft"});
  words.insert(words.end(), options.begin(), options.end());
  words.emplace_back("--");
  words.insert(words.end(), names.begin(), names.end());
  return words;
}

// The rows as calvora-calc photo writes them (its warning a column of its own, as on the
// desktop), a heading over each field; their words and headings in the page's language (`tag`:
// "fr", "en"), as the desktop shows them; their distances in `units` ("m", "ft").
val PhotoRows(const val& photos, const std::string& separator, const std::string& tag,
              const std::string& units) {
  const Language language = PageLanguage(tag);
  const PagePhotos source(photos);
  val result = val::object();
  val columns = val::array();
  val rows = val::array();
  if (!source.Names().empty()) {
    const PlanningResult run =
        ComputePlanning(Command::Photo, Words(separator, units, source.Names()), &source, language);
    if (run.refused) {
      result.set("message", run.refusal.message);
      return result;
    }
    const Report& report = run.output.report;
    for (const std::string& field : report.fields) {
      const std::string_view words = field == kWarningField
                                         ? Translated(language, kContext, kWarningHeading)
                                         : FieldHeading(Command::Photo, field, language);
      val column = val::object();
      column.set("field", field);
      column.set("heading", std::string(words.empty() ? std::string_view(field) : words));
      columns.call<void>("push", column);
    }
    for (const std::vector<std::string>& cells : report.rows) {
      val row = val::array();
      for (const std::string& cell : cells) row.call<void>("push", cell);
      rows.call<void>("push", row);
    }
  }
  result.set("columns", columns);
  result.set("rows", rows);
  return result;
}

// What calvora-calc photo --csv writes for the same photos, for "Copier en CSV".
std::string PhotoCsv(const val& photos, const std::string& separator, const std::string& units) {
  const PagePhotos source(photos);
  if (source.Names().empty()) return {};
  std::vector<std::string> args{"photo"};
  for (std::string& word : Words(separator, units, source.Names(), {"--csv"})) {
    args.push_back(std::move(word));
  }
  return RunPlanning(args, Language::French, &source).out;
}

// The tool's words in the page's language (`tag`: "fr", "en").
val PhotoWords(const std::string& tag) {
  const Language language = PageLanguage(tag);
  const auto text = [language](std::string_view french) {
    return std::string(Translated(language, kContext, french));
  };
  val words = val::object();
  words.set("title", text(kTitle));
  words.set("about", text(kPhotoCommand.about));
  words.set("drop", text(kDrop));
  words.set("choose", text(kChoose));
  words.set("clear", text(kClear));
  words.set("tableName", text(kTableName));
  words.set("reading", text(kReading));
  words.set("read", text(kRead));
  words.set("readerFailed", text(kReaderFailed));
  return words;
}

}  // namespace
}  // namespace calvora

EMSCRIPTEN_BINDINGS(calvora_photo) {
  emscripten::function("photoRows", &calvora::PhotoRows);
  emscripten::function("photoCsv", &calvora::PhotoCsv);
  emscripten::function("photoWords", &calvora::PhotoWords);
}
