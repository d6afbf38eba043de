#include "CommandRunner.h"

#include <iostream>

#include "StandardOutputCapture.h"

namespace zrkframe::window {

// The console writes on standard output itself, so that its lines and what a command prints
// meanwhile keep their order.
CommandRunner::CommandRunner(host::HostSession& session) : console_(session, std::cout, err_) {}

CommandOutput CommandRunner::Run(const std::string& line) {
  CommandOutput output;
  StandardOutputCapture capture;
  output.ok = console_.Execute(line);
  if (!capture.Finish(output.out)) output.out = "(the output went to standard output: no temporary file)\n";
  output.err = err_.str();
  err_.str({});
  return output;
}

}  // namespace zrkframe::window
