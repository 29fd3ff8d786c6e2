// The main window's inputs in "UserCfg.txt": applied while the window is created, written back
// when it closes. Nine lines: the indices of Format, Focale and Ouverture, the texts of FocDiff,
// FrmH, FrmV, CConf and Distance, and the mode of CalculCoC ("0" computed, "1" otherwise).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/atomic_write.h"
#include "settings/settings_error.h"
#include "window_model/base.h"

namespace calvora {

// The file's name, in the current folder (and the page's storage key under "calvora/").
inline constexpr std::string_view kSettingsFileName = "UserCfg.txt";

// Phase 2 of creation: reads fileName into base.Cfg and applies the nine lines through
// base.controls(), in order; the setters fire the handlers by the event rules. At the first
// failure (no readable file, a missing line, an index line that is no integer) stops and calls
// base.InitValDef(); what was applied before stays. Never throws, never reports.
void LoadSettings(TBase& base, const std::string& fileName = std::string(kSettingsFileName));

// The same from the file's bytes, once read.
void LoadSettingsContent(TBase& base, std::string_view content);

// The bytes a close writes for the current inputs: nine lines, each ended by CR LF. A line
// break or a byte 0 in an edit's text is written as a blank, so that the file keeps its nine
// lines.
std::string SettingsContent(const Controls& controls);

// The close handler's work: clears base.Cfg, appends the nine lines, replaces the file with
// them (see ReplaceFile), then releases Cfg. On failure throws SettingsError and leaves Cfg
// present, so the next close tries again. Once Cfg has been released, a further close writes
// nothing: the inputs are already saved and the window is ending.
void FormClose(TBase& base, const std::string& fileName = std::string(kSettingsFileName),
               const FileWriter& write = WriteAllBytes);

}  // namespace calvora
