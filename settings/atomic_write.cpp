// Replacing a file's whole content so that a failure part way never leaves it half written.
#include "settings/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "settings/settings_error.h"
#include "settings/temporary_files.h"

namespace calvora {
namespace {

std::string DirectoryOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : fileName.substr(0, slash);
}

std::string_view BaseNameOf(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

bool MayWrite(const std::string& path, const struct stat& status) {
  return access(path.c_str(), W_OK) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Creates a file that did not exist next to `fileName`; its name goes to `tempName`.
int CreateTemporary(const std::string& fileName, std::string& tempName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = TemporaryName(fileName, getpid(), attempt);
    const int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void ReplaceFile(const std::string& fileName, std::string_view content, const FileWriter& write) {
  const SettingsError cannotCreate(CALVORA_TEXT("errors", "Impossible de créer le fichier %1"),
                                   fileName);

  const std::string directory = DirectoryOf(fileName);
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0 || !MayWrite(directory, status)) throw cannotCreate;
  std::optional<mode_t> oldMode;
  if (stat(fileName.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode) || !MayWrite(fileName, status)) throw cannotCreate;
    oldMode = status.st_mode & 07777;
  }

  std::string tempName;
  const int fd = CreateTemporary(fileName, tempName);
  if (fd < 0) throw cannotCreate;
  // The new file keeps the permissions of the one it replaces; failing that is no reason to
  // refuse the save.
  if (oldMode) (void)fchmod(fd, *oldMode);

  const bool written = write(fd, content) && fsync(fd) == 0;
  if (close(fd) != 0 || !written) {
    unlink(tempName.c_str());
    throw SettingsError(CALVORA_TEXT("errors", "Erreur d'écriture dans le flux"));
  }
  if (rename(tempName.c_str(), fileName.c_str()) != 0) {
    unlink(tempName.c_str());
    throw cannotCreate;
  }
  // Make the rename itself durable; the content is already safe, so a failure here is ignored.
  const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)fsync(dirFd);
    close(dirFd);
  }
  RemoveStaleTemporaries(directory, BaseNameOf(fileName));
}

}  // namespace calvora
