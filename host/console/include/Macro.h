// Macros: a session's commands written to a script as they run, with the end state they led to,
// so that `zrkframe --script FILE --replay` can run them again and say whether they led there
// again.
//
// A macro file is a plain script. Its first line says what it is; after the commands come lines
// "#= header ID STATE", "#= setting|preference REPOSITORY KEY VALUES" (VALUES "unset" for a key
// the macro removed) and "#= object NAME STATE": the state of every header the macro
// constructed or changed, every key it changed in the known repositories and every object of
// the part whose state it changed, as they were when the recording stopped. To the console they
// are comments. Each of their words is written as Printable writes it, with '"' escaped too, in
// double quotes when it is empty or holds a blank: what another process saved under a key can
// neither drive a terminal showing the macro nor split a line of it.
#pragma once

#include "ConsoleError.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zrkframe::host {

class HostSession;

// The states a macro compares: header states by ID (the newest header under each), stored
// values by repository kind, name and key, and object states by name.
struct MacroState {
  std::map<std::string, std::string> headers;
  std::map<std::tuple<int, std::string, std::string>, std::vector<int>> values;
  std::map<std::string, std::string> objects;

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

  // Starts writing to a new file beside path, created exclusively and never through a link,
  // which replaces path when the recording stops; sets the frame's record state to capture.
  // Throws ConsoleError when it cannot, when something other than a regular file is at path, or
  // when a recording runs.
  void Start(const std::string& path, HostSession& session);
  // Writes a command that ran. Throws ConsoleError when the file cannot be written.
  void Add(const std::string& line);
  // Writes the end state, puts the file in place and sets the record state off. Throws
  // ConsoleError when the file cannot be written; the recording has stopped all the same.
  void Finish(HostSession& session);

 private:
  struct File;
  std::unique_ptr<File> file_;
  std::string path_;
  MacroState start_;
};

// The recorded states of a macro, read as its lines run, and the comparison with the session's
// once they have.
class MacroReplay {
 public:
  // name: what messages call the macro.
  explicit MacroReplay(std::string name) : name_(std::move(name)) {}

  void Read(int number, const std::string& line);
  // Writes one line to out when all matches, else one line a difference to err
  // ("zrkframe: FILE:12: replay diverged: ..."), and answers the number of differences. Throws
  // ConsoleError when the file is no macro or a state line cannot be read.
  int Check(HostSession& session, std::ostream& out, std::ostream& err) const;

 private:
  std::string name_;
  bool isMacro_ = false;
  std::vector<std::pair<int, std::string>> states_;
};

}  // namespace zrkframe::host
