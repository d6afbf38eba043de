// Stopping what runs: the user asks (Ctrl-C at the console) and an action that waits sees it at
// once, wherever it waits. The request is one per process, as the user's is; it stays until it
// is cleared, so that whoever runs the actions decides what is stopped by it.
#pragma once

#include "SessionError.h"

namespace zrkframe::host {

// Thrown by an action that stopped because it was asked to.
class Interrupted : public SessionError {
 public:
  Interrupted() : SessionError("interrupted") {}
};

namespace interruption {

// Makes the descriptor; call before anything can Request. Throws std::runtime_error when it cannot.
void Prepare();
// Safe in a signal handler.
void Request();
bool Requested();
void Clear();
// Readable while a request is pending, for a poll beside other descriptors; -1 before Prepare.
int Descriptor();

}  // namespace interruption

}  // namespace zrkframe::host
