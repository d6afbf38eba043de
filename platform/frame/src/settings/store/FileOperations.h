// The system calls by which the store changes the disk, behind one small table, so that a test
// can record what a save asks of the disk and replay it as a power loss would leave it. The real
// table calls the system directly: a save pays one indirect call per system call, nothing next
// to the fsync that follows.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace zrkframe {

struct FileOperations {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* bytes, std::size_t count);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*mkdir)(const char* path, mode_t mode);
};

const FileOperations& CurrentFileOperations();
// The table that calls the system, for a test's table to start from.
const FileOperations& SystemFileOperations();
// operations must outlive its use; null goes back to the system's. For tests only.
void SetFileOperationsForTesting(const FileOperations* operations);

}  // namespace zrkframe
