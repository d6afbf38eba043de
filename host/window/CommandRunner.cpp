#include "CommandRunner.h"

namespace zrkframe::window {

CommandRunner::CommandRunner(host::HostSession& session) : console_(session, out_, err_) {}

CommandOutput CommandRunner::Run(const std::string& line) {
  CommandOutput output;
  output.ok = console_.Execute(line);
  output.out = out_.str();
  output.err = err_.str();
  out_.str({});
  err_.str({});
  return output;
}

}  // namespace zrkframe::window
