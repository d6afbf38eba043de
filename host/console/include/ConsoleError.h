// What a console command reports when it cannot do what was asked: one line for the user. The
// console prints it on standard error, counts it and goes on with the next command. An action's
// own SessionError is reported the same way.
#pragma once

#include "SessionError.h"

#include <string>

namespace zrkframe::host {

class ConsoleError : public SessionError {
 public:
  explicit ConsoleError(const std::string& message) : SessionError(message) {}
};

}  // namespace zrkframe::host
