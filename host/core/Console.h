// The console: runs command lines against a session, reports each error as one line
// "zrkframe: ..." on the error stream, and goes on.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace zrkframe::host {

class HostSession;

class Console {
 public:
  Console(HostSession& session, std::ostream& out, std::ostream& err);

  // Runs one command line; false when it gave an error. A blank or comment line does nothing.
  bool Execute(const std::string& line);
  // Runs lines until the end of input or quit. With a prompt, it is written before each line.
  void Run(std::istream& in, const char* prompt = nullptr);

  int Errors() const { return errors_; }
  bool QuitRequested() const;

 private:
  void ExecuteOrThrow(const std::string& line);

  HostSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  int errors_ = 0;
};

}  // namespace zrkframe::host
