// libFuzzer target: arbitrary bytes as the settings file's content. Start-up must survive
// them, the next close must write exactly nine CR LF lines, and those load back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/line_split.h"
#include "settings/settings_file.h"
#include "window_model/base.h"
#include "window_model/memory_controls.h"

namespace {

// Creates the window's logic with `content` as the settings file; returns what a close writes.
std::string StartAndClose(std::string_view content) {
  calvora::MemoryControls controls;
  calvora::TBase base(controls);
  controls.setEvents(&base);
  base.FormCreate([&](calvora::TBase& b) { calvora::LoadSettingsContent(b, content); });
  return calvora::SettingsContent(controls);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string written = StartAndClose({reinterpret_cast<const char*>(data), size});

  const auto lines = calvora::SplitLines(written);
  std::string rejoined;
  for (const std::string& line : lines) rejoined += line + "\r\n";
  if (lines.size() != 9 || rejoined != written) std::abort();

  if (StartAndClose(written) != written) std::abort();
  return 0;
}
