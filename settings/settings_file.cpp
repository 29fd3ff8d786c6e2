// The main window's inputs in "UserCfg.txt": applied while the window is created, written back
// when it closes.
#include "settings/settings_file.h"

#include <cstddef>
#include <optional>

#include "settings/file_read.h"
#include "settings/integer_text.h"
#include "settings/line_split.h"

namespace calvora {
namespace {

constexpr List kListLines[] = {List::Format, List::Focale, List::Ouverture};
constexpr Edit kEditLines[] = {Edit::FocDiff, Edit::FrmH, Edit::FrmV, Edit::CConf, Edit::Distance};

std::optional<std::int32_t> IntegerLine(const std::vector<std::string>& lines, std::size_t i) {
  if (i >= lines.size()) return std::nullopt;
  return ReadInteger(lines[i]);
}

// Applies the lines in file order; false at the first line missing or not an integer.
bool ApplyLines(Controls& controls, const std::vector<std::string>& lines) {
  std::size_t i = 0;
  for (const List list : kListLines) {
    const auto index = IntegerLine(lines, i++);
    if (!index) return false;
    controls.setItemIndex(list, *index);
  }
  for (const Edit edit : kEditLines) {
    if (i >= lines.size()) return false;
    controls.setText(edit, lines[i++]);
  }
  const auto mode = IntegerLine(lines, i);
  if (!mode) return false;
  controls.setRadioIndex(*mode);
  return true;
}

// A line break or a byte 0 inside an edit's text would split its line, or end the file there,
// when the file is read again: every later line would be lost or land on the wrong control.
// A blank stands in for each.
std::string AsOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  return text;
}

std::vector<std::string> SettingsLines(const Controls& controls) {
  std::vector<std::string> lines;
  for (const List list : kListLines) lines.push_back(std::to_string(controls.itemIndex(list)));
  for (const Edit edit : kEditLines) lines.push_back(AsOneLine(controls.text(edit)));
  lines.push_back(controls.radioIndex() == 0 ? "0" : "1");
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content.append(line).append("\r\n");
  return content;
}

}  // namespace

void LoadSettingsContent(TBase& base, std::string_view content) {
  bool applied = false;
  // Anything thrown here (memory exhausted by an absurd file, say) is one more failure of the
  // load and ends in the defaults like the others.
  try {
    base.Cfg = SplitLines(content);
    applied = ApplyLines(base.controls(), *base.Cfg);
  } catch (...) {
  }
  if (!applied) base.InitValDef();
}

void LoadSettings(TBase& base, const std::string& fileName) {
  std::optional<std::string> content;
  try {
    content = ReadWholeFile(fileName);
  } catch (...) {
  }
  if (content) {
    LoadSettingsContent(base, *content);
  } else {
    base.InitValDef();
  }
}

std::string SettingsContent(const Controls& controls) {
  return JoinLines(SettingsLines(controls));
}

void FormClose(TBase& base, const std::string& fileName, const FileWriter& write) {
  if (!base.Cfg) return;
  *base.Cfg = SettingsLines(base.controls());
  ReplaceFile(fileName, JoinLines(*base.Cfg), write);
  base.Cfg.reset();
}

}  // namespace calvora
