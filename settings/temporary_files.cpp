// The temporary files a file replace writes next to its target, and the removal of those
// that a process killed in the middle of a save left behind.
#include "settings/temporary_files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>

namespace calvora {
namespace {

// A run of digits as the program writes numbers: no sign, no leading zero.
std::optional<long long> Number(std::string_view digits) {
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The pid in `name` when it is a temporary name of `base`, a file name without directory.
std::optional<pid_t> TemporaryPid(std::string_view name, std::string_view base) {
  constexpr std::string_view kSuffix = ".tmp";
  if (!name.starts_with(base) || !name.ends_with(kSuffix)) return std::nullopt;
  name = name.substr(base.size(), name.size() - base.size() - kSuffix.size());
  // What is left must be ".<pid>.<attempt>".
  if (!name.starts_with('.')) return std::nullopt;
  name.remove_prefix(1);
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || !Number(name.substr(dot + 1))) return std::nullopt;
  const std::optional<long long> pid = Number(name.substr(0, dot));
  if (!pid || *pid <= 0 || static_cast<pid_t>(*pid) != *pid) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

bool IsRunning(pid_t pid) {
  // EPERM: the process exists but belongs to someone else.
  return kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string TemporaryName(const std::string& fileName, pid_t pid, int attempt) {
  return fileName + "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
}

void RemoveStaleTemporaries(const std::string& directory, std::string_view baseName) {
  DIR* listing = opendir(directory.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    const std::optional<pid_t> pid = TemporaryPid(entry->d_name, baseName);
    if (!pid || IsRunning(*pid)) continue;
    const std::string path = directory + "/" + entry->d_name;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) unlink(path.c_str());
  }
  closedir(listing);
}

}  // namespace calvora
