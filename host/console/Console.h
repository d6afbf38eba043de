// The console: runs command lines against a session, reports each error as one line
// "zrkframe: ..." on the error stream, and goes on. What each command did goes out as text, or
// with OutputFormat::Json as one JSON object per command line (JSON Lines).
//
// While it waits for a line it also waits for every descriptor it follows, and runs that
// descriptor's handler as soon as it is readable: between two commands, never inside one.
#pragma once

#include "Macro.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;
class LineInput;
struct Effect;
struct EffectView;

enum class OutputFormat { Text, Json };

class Console {
 public:
  Console(HostSession& session, std::ostream& out, std::ostream& err, OutputFormat format = OutputFormat::Text);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  // A macro still being recorded is finished: the session's end is where it stops.
  ~Console();

  // Runs one command line; false when it gave an error. A blank or comment line does nothing.
  bool Execute(const std::string& line);
  // Runs the lines of a script until its end or quit, one after the other, waiting for nothing.
  void Run(std::istream& in);
  // Runs lines as they arrive until the end of input or quit, with input's prompt before each,
  // and handles the followed descriptors while it waits.
  void Run(LineInput& input);

  // onReadable runs whenever fd is readable while Run(LineInput&) waits for a line; it must read
  // what makes fd readable. A descriptor that fails is no longer followed.
  void Follow(int fd, std::function<void()> onReadable);
  // Takes in what other processes saved and shows it, as between two commands.
  void ShowSavedElsewhere();
  // observe runs with each effect the console shows, after it is shown: a host around the
  // console follows what its commands did without reading their text.
  void Observe(std::function<void(const Effect&)> observe) { observe_ = std::move(observe); }

  int Errors() const { return errors_; }
  // Counts errors found outside a command (a replay that diverged).
  void CountErrors(int errors) { errors_ += errors; }
  bool QuitRequested() const;

 private:
  struct Followed {
    int fd;
    std::function<void()> onReadable;
  };

  void ExecuteOrThrow(const std::string& line, std::ostream& out, const EffectView& view);
  // Runs work as a command runs: an error it throws is reported and counted, and the deferred
  // work of the frame is done after it. Answers the error, empty when it succeeded.
  std::string RunReportingErrors(const std::function<void()>& work);
  // Runs work, handing it where its text goes and how effects are shown; with JSON, one object
  // then says what it did (command: the line, or nothing between two commands).
  bool RunShown(const std::string* command, const std::function<void(std::ostream&, const EffectView&)>& work);
  // Waits until input or a followed descriptor is readable and handles what is; answers whether
  // the input ended.
  bool WaitAndRead(LineInput& input, std::vector<std::string>& lines);

  HostSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  OutputFormat format_;
  MacroRecorder macro_;
  int errors_ = 0;
  std::vector<Followed> followed_;
  std::function<void(const Effect&)> observe_;
};

}  // namespace zrkframe::host
