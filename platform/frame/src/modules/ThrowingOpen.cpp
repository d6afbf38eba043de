#include "modules/ThrowingOpen.h"

#include <dlfcn.h>

namespace zrkframe {

namespace {

// Read at each call, so that the compiler cannot see that it is dlopen.
void* (*volatile openLibrary)(const char*, int) = &dlopen;

}  // namespace

void* OpenLibraryMayThrow(const char* path, int flags) { return openLibrary(path, flags); }

}  // namespace zrkframe
