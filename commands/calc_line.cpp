// Parsing and applying the assignments of one calvora-calc input line.
#include "commands/calc_line.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "text/catalogue.h"

namespace calvora {

namespace {

// What an input name assigns to: the names are the controls' own.
std::optional<Assignment> Target(std::string_view name) {
  using T = Assignment::Target;
  // The three groups are searched in turn by exact name, so case and surrounding blanks count.
  for (const auto& list : kLists) {
    if (list.name == name) return Assignment{.target = T::List, .list = list.id};
  }
  for (const auto& edit : kEdits) {
    if (edit.name == name) return Assignment{.target = T::Edit, .edit = edit.id};
  }
  if (name == kRadioName) return Assignment{.target = T::Radio};
  return std::nullopt;
}

// Gives nothing for an empty text, a lone '-', a '+' or a blank; "-007" gives -7.
std::optional<int> ReadIndex(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Large enough for -2^31; leading zeros never make it grow.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    magnitude = magnitude * 10 + (ch - '0');
    // Tested after each digit, so the next multiplication by ten stays far inside 64 bits however
    // long the text is.
    if (magnitude > kLimit) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Stops only +2147483648, which the loop lets through because -2147483648 is valid.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

// Stops at the first bad field. Assignments read before it stay in the result beside the error, so
// a caller tests `error` before applying anything, as CalcSession::evaluate does.
ParsedLine ParseLine(std::string_view line, Language language) {
  const auto say = [language](std::string_view french,
                              std::initializer_list<std::string_view> values) {
    return WithValues(Translated(language, "console", french), values);
  };
  ParsedLine parsed;
  if (line.empty()) return parsed;
  for (;;) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    // Only the first '=' splits: "Distance=a=b" gives the value "a=b".
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos) {
      parsed.error = say(CALVORA_TEXT("console", "affectation sans « = » : « %1 »"), {field});
      return parsed;
    }
    const std::string_view name = field.substr(0, eq), value = field.substr(eq + 1);
    std::optional<Assignment> target = Target(name);
    if (!target) {
      parsed.error = say(CALVORA_TEXT("console", "nom inconnu « %1 »"), {name});
      return parsed;
    }
    Assignment& a = *target;
    if (a.target == Assignment::Target::Edit) {
      a.text = value;
    } else if (const std::optional<int> index = ReadIndex(value)) {
      a.index = *index;
    } else {
      parsed.error = say(
          CALVORA_TEXT("console", "pas un entier décimal signé de 32 bits pour « %1 » : « %2 »"),
          {name, value});
      return parsed;
    }
    parsed.assignments.push_back(std::move(*target));
    // Must come before the prefix is removed: npos + 1 wraps to 0, which would leave the line
    // unchanged and the loop endless. After a trailing TAB one more, empty field is read and
    // refused for want of '='.
    if (tab == std::string_view::npos) return parsed;
    line.remove_prefix(tab + 1);
  }
}

// A control named twice is set twice, in the line's order.
void Apply(const std::vector<Assignment>& assignments, Controls& controls) {
  for (const Assignment& a : assignments) {
    switch (a.target) {
      case Assignment::Target::List:
        controls.setItemIndex(a.list, a.index);
        break;
      case Assignment::Target::Edit:
        controls.setText(a.edit, a.text);
        break;
      case Assignment::Target::Radio:
        controls.setRadioIndex(a.index);
        break;
    }
  }
}

}  // namespace calvora
