#include "settings/store/LockWait.h"

#include <thread>

namespace zrkframe {

namespace {

// Set and read on the frame's thread only, as every repository call is made there.
LockWait waitWith = nullptr;
void* waitContext = nullptr;

}  // namespace

void SetLockWait(LockWait wait, void* context) {
  waitWith = wait;
  waitContext = context;
}

void WaitForLock(std::chrono::microseconds most) {
  if (waitWith)
    waitWith(most, waitContext);
  else
    std::this_thread::sleep_for(most);
}

}  // namespace zrkframe
