// Runs console command lines for the window through the console's own command table, and hands
// back what each line printed: the console's output and what the commands and the module print
// on standard output while it runs, in the order they printed it, and the console's error line.
#pragma once

#include <sstream>
#include <string>

#include "Console.h"

namespace zrkframe::host {
class HostSession;
}

namespace zrkframe::window {

struct CommandOutput {
  bool ok = true;
  std::string out;  // what zrkframe shows on standard output for the line
  std::string err;  // the console's error line, "zrkframe: ...", when the line failed
};

class CommandRunner {
 public:
  explicit CommandRunner(host::HostSession& session);

  CommandOutput Run(const std::string& line);
  int Errors() const { return console_.Errors(); }
  bool QuitRequested() const { return console_.QuitRequested(); }

 private:
  std::ostringstream err_;
  host::Console console_;
};

}  // namespace zrkframe::window
