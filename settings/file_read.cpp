// Reading the settings file's bytes.
#include "settings/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace calvora {

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  // O_NONBLOCK: opening a fifo must not wait for a writer; it is refused just below.
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    content.emplace();
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) content.reset();
      if (got <= 0) break;
      content->append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return content;
}

}  // namespace calvora
