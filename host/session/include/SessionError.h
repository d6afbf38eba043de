// What an action reports when it cannot do what was asked: one line for the user, naming what was
// wrong. The session itself never prints it; each host shows it its own way.
#pragma once

#include <stdexcept>
#include <string>

namespace zrkframe::host {

class SessionError : public std::runtime_error {
 public:
  explicit SessionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zrkframe::host
