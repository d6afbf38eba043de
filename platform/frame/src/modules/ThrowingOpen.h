// dlopen as a call that may throw: the C library declares it noexcept, so a compiler drops the
// handlers around a plain call, while an exception leaving a module's initialiser does come
// through it.
#pragma once

namespace zrkframe {

void* OpenLibraryMayThrow(const char* path, int flags);

}  // namespace zrkframe
