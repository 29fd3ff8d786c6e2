// Test helpers: a fresh current directory for the settings file, and the main window's logic on
// in-memory controls, created with the settings load.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "settings/settings_file.h"
#include "tests/support/memory_window.h"
#include "tests/support/scratch_folder.h"

namespace calvora {

// Makes a new empty directory the current one, and puts the old one back at the end. The
// settings file's name is relative, so each test gets its own "UserCfg.txt".
class ScopedTempDir {
 public:
  ScopedTempDir() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
  }
  ~ScopedTempDir() { std::filesystem::current_path(previous_); }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path previous_;
  ScratchFolder folder_;
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

// The file's bytes, or nothing when it does not exist.
inline std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a directory.
inline std::set<std::string> DirectoryEntries(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename());
  }
  return names;
}

// The in-memory window, created with the settings load of "UserCfg.txt" in the current
// directory.
struct Window : test::Window {
  using test::Window::Window;
  void Create() {
    base.FormCreate([](TBase& b) { LoadSettings(b); });
  }
};

// What a first run that changes nothing writes.
inline const std::string kDefaultFile = "8\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n10\r\n0\r\n";

}  // namespace calvora
