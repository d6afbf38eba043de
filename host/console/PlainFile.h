// Files the host reads and writes for the user (history, macros, scripts), opened so that what
// someone left at the path cannot hang the console or send it elsewhere.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace zrkframe::host {

// Opens path with flags, never through a symbolic link and never blocked by a FIFO, and keeps the
// descriptor only when it is a regular file. Answers the descriptor, or -1 with the reason in
// *problem ("not a regular file" or the system's own words); when open itself failed, errno
// still says why, so that a caller can tell a missing file.
int OpenPlainFile(const std::string& path, int flags, mode_t mode, std::string* problem);

// Reads fd to its end into *content. Fails, with the reason in *problem, on a read error or once
// more than limit bytes have come: a link to an endless device cannot fill the memory.
bool ReadAtMost(int fd, std::size_t limit, std::string* content, std::string* problem);

}  // namespace zrkframe::host
