// An exclusive lock on a repository, held through flock on a lock file beside it.
//
// flock belongs to the open file, so the kernel drops it when its holder dies however it dies:
// a lock left by a killed process is free at once, and only a live holder can make us wait.
//
// A lock file can be removed or replaced while it is held (a stale-lock cleaner, a folder sync
// tool, the ageing of old files): whoever opens the path next locks another file, and two
// processes would each hold "the lock". So a lock counts only while the file locked is the one
// at the path: Acquire takes it again until it is, and a holder asks IsStillAtPath once it has
// replaced the file it guards. And a saver holds the lock of the folder as well (AcquireFolder),
// which no tool removes while it leaves the files in it: two savers exclude each other even
// while the lock file is removed and made again between them.
#pragma once

#include <chrono>
#include <string>

namespace zrkframe {

class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Tries until timeout has passed (once when it is zero). On failure the lock is not held and
  // *error says why.
  static FileLock Acquire(const std::string& lockPath, std::chrono::milliseconds timeout, std::string* error);

  // The lock of folder itself, taken as Acquire takes a lock file. Where folders cannot be locked
  // (some network file systems), the lock answers IsHeld false with *error left empty: the lock
  // file is all there is there.
  static FileLock AcquireFolder(const std::string& folder, std::chrono::milliseconds timeout,
                                std::string* error);

  bool IsHeld() const { return fd_ >= 0; }
  // Whether the file locked is still the one at the lock path: false once it was removed or
  // replaced, when another process may hold the lock of the file now there.
  bool IsStillAtPath() const;

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // Opens (open answering a descriptor, or -1 with *error) and locks path, as Acquire does. A
  // folder may be reached through a link, and where it cannot be locked, *error is left empty.
  template <class Open>
  static FileLock Take(const std::string& path, std::chrono::milliseconds timeout, std::string* error,
                       Open open, bool folder);
  int fd_ = -1;
  std::string path_;
};

}  // namespace zrkframe
