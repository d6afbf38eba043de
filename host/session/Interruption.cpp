/*
 * Carries a request to stop from a signal handler to the main flow: Request sets a flag and writes
 * a byte to a pipe, whose read end can be waited on. Until Prepare has run, Descriptor is -1 and
 * only the flag works.
 */
#include "Interruption.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace zrkframe::host::interruption {

namespace {

int wakeUp[2] = {-1, -1};
volatile sig_atomic_t requested = 0;

}  // namespace

void Prepare() {
  if (wakeUp[0] >= 0) return;
  if (pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("cannot make the interruption pipe");
}

void Request() {
  // A write may change errno, which the code interrupted by a signal may be about to read.
  const int saved = errno;
  requested = 1;
  const char byte = 1;
  if (wakeUp[1] >= 0) {
    [[maybe_unused]] const ssize_t ignored = write(wakeUp[1], &byte, 1);
  }
  errno = saved;
}

bool Requested() { return requested != 0; }

void Clear() {
  requested = 0;
  char drained[64];
  while (wakeUp[0] >= 0 && read(wakeUp[0], drained, sizeof drained) > 0) {
  }
}

int Descriptor() { return wakeUp[0]; }

}  // namespace zrkframe::host::interruption
