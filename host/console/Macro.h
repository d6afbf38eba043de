// Macros: a session's commands written to a script as they run, with the end state they led to,
// so that `zrkframe --script FILE --replay` can run them again and say whether they led there
// again.
//
// A macro file is a plain script. After the commands come lines "#= header ID STATE" and
// "#= setting|preference REPOSITORY KEY VALUES" (VALUES "unset" for a key the macro removed):
// the state of every header the macro constructed or changed, and every key it changed in the
// known repositories, as they were when the recording stopped. To the console they are comments.
#pragma once

#include "ConsoleError.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zrkframe::host {

class HostSession;

// The states a macro compares: header states by ID (the newest header under each) and stored
// values by repository kind, name and key.
struct MacroState {
  std::map<std::string, std::string> headers;
  std::map<std::tuple<int, std::string, std::string>, std::vector<int>> values;

  static MacroState Take(HostSession& session);
};

class MacroRecorder {
 public:
  MacroRecorder();
  MacroRecorder(const MacroRecorder&) = delete;
  MacroRecorder& operator=(const MacroRecorder&) = delete;
  ~MacroRecorder();

  bool Recording() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  // Opens path for writing (a regular file, not through a symbolic link) and sets the frame's
  // record state to capture. Throws ConsoleError when it cannot, or when a recording runs.
  void Start(const std::string& path, HostSession& session);
  // Writes a command that ran. Throws ConsoleError when the file cannot be written.
  void Add(const std::string& line);
  // Writes the end state, closes the file and sets the record state off. Throws ConsoleError
  // when the file cannot be written; the recording has stopped all the same.
  void Finish(HostSession& session);

 private:
  struct File;
  std::unique_ptr<File> file_;
  std::string path_;
  MacroState start_;
};

// Compares the end state a macro (the text of its file) carries with the session's. Writes one
// line to out when all matches, else one line a difference to err ("replay diverged at line 12:
// ..."), and answers the number of differences. Throws ConsoleError when the macro carries a
// malformed state line or no end state.
int CheckReplay(const std::string& macro, HostSession& session, std::ostream& out, std::ostream& err);

}  // namespace zrkframe::host
