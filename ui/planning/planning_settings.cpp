// Reading and writing the Planification window's settings.
#include "ui/planning/planning_settings.h"

#include <optional>

#include "settings/atomic_write.h"
#include "settings/file_read.h"
#include "settings/line_split.h"

namespace calvora {

namespace {

// Converts the window's settings to key=value lines and back, and loads or replaces the file that
// holds them. Three keys have a meaning of their own here; any other becomes an entry of fields,
// its texts separated by tabs. OnOneLine turns tabs and line breaks inside a text into spaces, so
// that SplitTexts and SplitLines cut only where the writer did.
constexpr std::string_view kFollowingKey = "suivi";
constexpr std::string_view kToolKey = "outil";
constexpr std::string_view kUnitsKey = "unites";
constexpr std::string_view kFeet = "ft";
constexpr std::string_view kMetres = "m";
constexpr char kBetweenTexts = '\t';

// A text as one value of a line: no line break or tab inside.
std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == kBetweenTexts) c = ' ';
  }
  return text;
}

std::vector<std::string> SplitTexts(std::string_view value) {
  std::vector<std::string> texts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = value.find(kBetweenTexts, start);
    // At the last text end is npos, and substr cuts the oversized length to what remains.
    // "36<TAB>24" gives "36" from position 0, then "24" from position 3. An empty value gives one
    // empty text, not an empty list.
    texts.emplace_back(value.substr(start, end - start));
    if (end == std::string_view::npos) return texts;
    start = end + 1;
  }
}

}  // namespace

std::string WritePlanningSettings(const PlanningSettings& settings) {
  std::string out = std::string(kFollowingKey) + (settings.following ? "=1\n" : "=0\n");
  // The optional is tested, not its value: metres chosen explicitly are written too, and no line
  // at all leaves the region's default in force.
  if (settings.feet) {
    out += std::string(kUnitsKey) + '=' + std::string(*settings.feet ? kFeet : kMetres) + '\n';
  }
  if (!settings.tool.empty()) out += std::string(kToolKey) + '=' + OnOneLine(settings.tool) + '\n';
  for (const auto& [key, texts] : settings.fields) {
    out += OnOneLine(key) + '=';
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (k > 0) out += kBetweenTexts;
      out += OnOneLine(texts[k]);
    }
    out += '\n';
  }
  return out;
}

PlanningSettings ReadPlanningSettings(std::string_view content) {
  PlanningSettings settings;
  for (const std::string& line : SplitLines(content)) {
    const std::size_t equals = line.find('=');
    // The first '=' separates, so a value may itself contain one: "a.b=c=d" is key "a.b" with
    // value "c=d".
    if (equals == std::string::npos || equals == 0) continue;
    const std::string key = line.substr(0, equals);
    const std::string_view value = std::string_view(line).substr(equals + 1);
    if (key == kFollowingKey) {
      // Any other value leaves what was there, true by default.
      if (value == "0" || value == "1") settings.following = value == "1";
      continue;
    }
    if (key == kUnitsKey) {
      if (value == kFeet || value == kMetres) settings.feet = value == kFeet;
      continue;
    }
    if (key == kToolKey) {
      settings.tool = value;
      continue;
    }
    // When a key appears twice, the later line replaces the earlier.
    settings.fields[key] = SplitTexts(value);
  }
  return settings;
}

PlanningSettings LoadPlanningSettings(const std::string& fileName) {
  const std::optional<std::string> content = ReadWholeFile(fileName);
  return content ? ReadPlanningSettings(*content) : PlanningSettings{};
}

void SavePlanningSettings(const PlanningSettings& settings, const std::string& fileName) {
  ReplaceFile(fileName, WritePlanningSettings(settings));
}

}  // namespace calvora
