#include "settings/store/FileLock.h"

#include "settings/store/FileAccess.h"
#include "settings/store/LockWait.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zrkframe {

namespace {

constexpr std::chrono::microseconds kRetryInterval{500};

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

FileLock FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds timeout,
                           std::string* error) {
  // Made only as a regular file in its own folder: a link at lockPath would have the lock file
  // created wherever it leads.
  const int fd = OpenRegularFile(lockPath, O_RDWR | O_CREAT, error);
  if (fd < 0) return {};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock(fd);
    const int lockError = errno;
    if (lockError == EINTR) continue;
    if (lockError != EWOULDBLOCK) {
      *error = "cannot lock " + lockPath + ": " + std::strerror(lockError);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      *error = "cannot lock " + lockPath + ": another process has held it for " +
               std::to_string(timeout.count()) + " ms";
      break;
    }
    WaitForLock(std::chrono::duration_cast<std::chrono::microseconds>(
        std::min<std::chrono::steady_clock::duration>(kRetryInterval, deadline - now)));
  }
  ::close(fd);
  return {};
}

}  // namespace zrkframe
