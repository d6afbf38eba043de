/*
 * Hands out the table of disk calls in force, the system's own until a test sets another.
 */
#include "settings/store/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zrkframe {

namespace {

// open is variadic, so its address does not fit the table's three-argument pointer.
int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int SystemRename(const char* from, const char* to) { return std::rename(from, to); }

// Filled by position: rename and link share a signature, so swapping them would still compile.
constexpr FileOperations kSystemOperations{SystemOpen, ::write,  ::fsync, SystemRename,
                                           ::link,     ::unlink, ::mkdir};

// Never null, as the setter turns null into the system's table.
const FileOperations* current = &kSystemOperations;

}  // namespace

const FileOperations& CurrentFileOperations() { return *current; }

const FileOperations& SystemFileOperations() { return kSystemOperations; }

void SetFileOperationsForTesting(const FileOperations* operations) {
  current = operations != nullptr ? operations : &kSystemOperations;
}

}  // namespace zrkframe
