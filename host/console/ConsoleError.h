// What a console command reports when it cannot do what was asked: one line for the user. The
// console prints it on standard error, counts it and goes on with the next command.
#pragma once

#include <stdexcept>
#include <string>

namespace zrkframe::host {

class ConsoleError : public std::runtime_error {
 public:
  explicit ConsoleError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zrkframe::host
