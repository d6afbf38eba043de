// An exclusive lock on a repository, held through flock on a lock file beside it.
//
// flock belongs to the open file, so the kernel drops it when its holder dies however it dies:
// a lock left by a killed process is free at once, and only a live holder can make us wait.
// The lock file itself stays; removing it would let two processes lock two different files.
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

  bool IsHeld() const { return fd_ >= 0; }

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace zrkframe
