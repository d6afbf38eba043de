#include "settings/store/FileLock.h"

#include "settings/store/FileAccess.h"
#include "settings/store/LockWait.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zrkframe {

namespace {

constexpr std::chrono::microseconds kRetryInterval{500};

// followLinks: whether path may be a link to what fd holds. A link put at a lock file's path is
// not the lock file, even when it leads to it; a settings folder may well be a link.
bool IsFileAtPath(int fd, const std::string& path, bool followLinks = false) {
  struct stat held {};
  struct stat now {};
  const int found = followLinks ? ::stat(path.c_str(), &now) : ::lstat(path.c_str(), &now);
  return ::fstat(fd, &held) == 0 && found == 0 && held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileLock::IsStillAtPath() const { return fd_ >= 0 && IsFileAtPath(fd_, path_); }

template <class Open>
FileLock FileLock::Take(const std::string& path, std::chrono::milliseconds timeout, std::string* error,
                        Open open, bool folder) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Copied before a lock is taken, which then goes to the FileLock with no allocation to fail
  // and leave a locked descriptor behind.
  std::string kept = path;
  bool replaced = false;
  for (;;) {
    const int fd = open();
    if (fd < 0) return {};
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (locked && IsFileAtPath(fd, path, folder)) return FileLock(fd, std::move(kept));
    // Locked but removed or replaced between the open and the lock: the lock of a file nobody
    // else will open.
    replaced = locked;
    if (!locked && errno != EWOULDBLOCK && errno != EINTR) {
      const int lockError = errno;
      ::close(fd);
      if (folder && (lockError == ENOLCK || lockError == EINVAL || lockError == EBADF)) {
        error->clear();
        return {};
      }
      *error = "cannot lock " + path + ": " + std::strerror(lockError);
      return {};
    }
    ::close(fd);
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      *error = "cannot lock " + path + ": " +
               (replaced ? "it was removed or replaced as it was taken, for "
                         : "another process has held it for ") +
               std::to_string(timeout.count()) + " ms";
      return {};
    }
    WaitForLock(std::chrono::duration_cast<std::chrono::microseconds>(
        std::min<std::chrono::steady_clock::duration>(kRetryInterval, deadline - now)));
  }
}

FileLock FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds timeout,
                           std::string* error) {
  // Made only as a regular file in its own folder: a link at lockPath would have the lock file
  // created wherever it leads.
  const auto open = [&] { return OpenRegularFile(lockPath, O_RDWR | O_CREAT, error); };
  return Take(lockPath, timeout, error, open, false);
}

FileLock FileLock::AcquireFolder(const std::string& folder, std::chrono::milliseconds timeout,
                                 std::string* error) {
  const auto open = [&] {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) *error = "cannot open the folder " + folder + ": " + std::strerror(errno);
    return fd;
  };
  return Take(folder, timeout, error, open, true);
}

}  // namespace zrkframe
