/*
 * Opens regular files and reads descriptors up to a size limit, reporting failures as text for the
 * caller's own message.
 */
#include "PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zrkframe::host {

int OpenPlainFile(const std::string& path, int flags, mode_t mode, std::string* problem) {
  const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    const int error = errno;
    *problem = std::strerror(error);
    // Making the text may change errno, which callers read after -1.
    errno = error;
    return -1;
  }
  struct stat status {};
  // Asks the opened descriptor, since the path could name another file by now.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    *problem = S_ISREG(status.st_mode) ? std::strerror(errno) : "not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

bool ReadAtMost(int fd, std::size_t limit, std::string* content, std::string* problem) {
  content->clear();
  char buffer[8192];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      *problem = std::strerror(errno);
      return false;
    }
    // Tested before appending: with limit 10000 and 8192 bytes held, 1808 more pass and 1809 fail.
    if (content->size() + static_cast<std::size_t>(count) > limit) {
      *problem = "larger than " + std::to_string(limit) + " bytes";
      return false;
    }
    content->append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace zrkframe::host
