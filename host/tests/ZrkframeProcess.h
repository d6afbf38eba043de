// zrkframe as a child process: what the user gets, exit status and both output streams.
#pragma once

#include "TemporaryFolder.h"

#include <string>
#include <utility>
#include <vector>

namespace zrkframe::host::testing {

// The tests' settings folders are the support library's.
using zrksupport::TemporaryFolder;

struct ProcessResult {
  int exitStatus = -1;  // 128 + signal number when killed by a signal
  std::string out;
  std::string err;
};

struct ProcessEnvironment {
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<std::string> unset;
};

// Apart: standard output in out, standard error in err. Together: both streams in out, as a
// terminal or a pipe shows them (err stays empty).
enum class Streams { Apart, Together };

// Runs the zrkframe built beside the tests with arguments, input as its standard input.
ProcessResult RunZrkframe(const std::vector<std::string>& arguments, const std::string& input = "",
                          const ProcessEnvironment& environment = {}, Streams streams = Streams::Apart);

const char* ZrkframePath();

// Runs script with /bin/sh -e in folder, as a user would type it there: zrkframe first on the
// PATH, and HOME, TMPDIR and ZRK_SETTINGS_DIR in folder.
ProcessResult RunShell(const std::string& script, const std::string& folder);

// zrkframe running beside the test: standard input a pipe the test writes lines to, standard
// output and error together in one pipe the test reads as it comes.
class RunningZrkframe {
 public:
  explicit RunningZrkframe(const std::vector<std::string>& arguments);
  RunningZrkframe(const RunningZrkframe&) = delete;
  RunningZrkframe& operator=(const RunningZrkframe&) = delete;
  // Kills it when it is still running.
  ~RunningZrkframe();

  void Type(const std::string& line);
  void CloseInput();
  // Sends it SIGINT, as Ctrl-C does.
  void Interrupt();
  // Reads until what it wrote holds text after what earlier calls consumed (true), or until its
  // output ends or 60 seconds pass. Consumes up to the end of text.
  bool ReadUntil(const std::string& text);
  // Everything it wrote so far that no ReadUntil consumed.
  const std::string& Unconsumed() const { return shown_; }
  // Reads to the end of its output and waits for it to exit; its exit status.
  int Finish();

 private:
  bool ReadSome(int timeoutMs);

  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string shown_;
};

// The lines of text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// Whether lines holds block as consecutive lines.
bool ContainsBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block);
// A table row with its columns separated by " | " in place of the aligning blanks.
std::vector<std::string> TableRows(const std::string& text);
// The lines of err that zrkframe itself wrote ("zrkframe: ..."), leaving the frame's log aside.
std::vector<std::string> ConsoleErrors(const std::string& err);

}  // namespace zrkframe::host::testing
