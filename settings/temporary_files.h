// The temporary files a file replace writes next to its target, and the removal of those
// that a process killed in the middle of a save left behind.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace calvora {

// "<fileName>.<pid>.<attempt>.tmp": the pid keeps two processes saving at once apart, the
// attempt number a name still taken in the same process.
std::string TemporaryName(const std::string& fileName, pid_t pid, int attempt);

// Removes the regular files of `directory` that carry a temporary name of `baseName` (a file
// of that directory) whose pid names no running process. Anything else, the files of running
// processes included, stays; failures are ignored, as the save that calls this has already
// succeeded.
void RemoveStaleTemporaries(const std::string& directory, std::string_view baseName);

}  // namespace calvora
