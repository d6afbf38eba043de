// Runs console command lines for the window, through the console's own command table, and hands
// back what each wrote on its output and error streams.
#pragma once

#include "Console.h"

#include <sstream>
#include <string>

namespace zrkframe::host {
class HostSession;
}

namespace zrkframe::window {

struct CommandOutput {
  bool ok = true;
  std::string out;  // what zrkframe writes on standard output for the line
  std::string err;  // its error line, "zrkframe: ...", when the line failed
};

class CommandRunner {
 public:
  explicit CommandRunner(host::HostSession& session);

  CommandOutput Run(const std::string& line);
  int Errors() const { return console_.Errors(); }
  bool QuitRequested() const { return console_.QuitRequested(); }

 private:
  std::ostringstream out_;
  std::ostringstream err_;
  host::Console console_;
};

}  // namespace zrkframe::window
