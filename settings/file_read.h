// Reading the settings file's bytes.
#pragma once

#include <optional>
#include <string>

namespace calvora {

// The whole content of the regular file `fileName`, or nothing when it cannot be opened or
// read. Anything but a regular file (a directory, a pipe, a device) counts as unreadable, so
// a stray fifo or /dev/zero under the settings name can neither block nor flood the start.
std::optional<std::string> ReadWholeFile(const std::string& fileName);

}  // namespace calvora
