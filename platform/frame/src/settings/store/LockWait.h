// How a lock waits between two tries while another process holds it: a short sleep, unless a
// host with an event loop has said how it waits instead, so that its window keeps painting
// while a save waits (ZRKFrame::SetLockWait).
#pragma once

#include <chrono>

namespace zrkframe {

// Waits at most the time given; must not call into the frame.
using LockWait = void (*)(std::chrono::microseconds most, void* context);

// Null: sleep again.
void SetLockWait(LockWait wait, void* context);
void WaitForLock(std::chrono::microseconds most);

}  // namespace zrkframe
