// A new empty folder in the system's temporary folder, removed with everything in it at the end
// (its permissions restored first, for a test that took them away).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace calvora {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "calvora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A Qt program's runtime folder when the session gives none: its own, in XDG_RUNTIME_DIR while
// this lives (Qt would otherwise make one in the temporary folder and leave it there).
class RuntimeFolder {
 public:
  RuntimeFolder() {
    const char* given = getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && *given != '\0') return;
    own_.emplace();
    setenv("XDG_RUNTIME_DIR", own_->path().c_str(), 1);
  }

 private:
  std::optional<ScratchFolder> own_;
};

}  // namespace calvora
