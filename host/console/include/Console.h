// The console: runs command lines against a session, reports each error as one line
// "zrkframe: ..." on the error stream (with the place of the line in a script, as
// "zrkframe: FILE:LINE: ..."), and goes on unless told to bail. What each command did goes out
// as text, or with OutputFormat::Json as one JSON object per command line (JSON Lines).
//
// While it waits for a line it also waits for every descriptor it follows, and runs that
// descriptor's handler as soon as it is readable: between two commands, never inside one.
#pragma once

#include "LineInput.h"
#include "Macro.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;
struct Effect;
struct EffectView;

enum class OutputFormat { Text, Json };

// How the lines of a script, piped input or -c are run, as sqlite3 and psql users know it.
struct ScriptStyle {
  bool echo = false;  // each line is printed before what it does (text output only)
  bool bail = false;  // the first error stops the input
};

class Console {
 public:
  Console(HostSession& session, std::ostream& out, std::ostream& err,
          OutputFormat format = OutputFormat::Text);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  // A macro still being recorded is finished: the session's end is where it stops.
  ~Console();

  void SetScriptStyle(ScriptStyle style) { style_ = style; }

  // Runs one command line; false when it gave an error. A blank or comment line does nothing.
  // place, when given, names where the line came from in its error ("run.zrk:3", "-c:2"), and
  // with echo the line is printed first.
  bool Execute(const std::string& line, const std::string& place = {});
  // Runs lines as they arrive until the end of input or Stopped(), with input's prompt before
  // each, and handles the followed descriptors while it waits. name: what errors call the input
  // ("run.zrk", "<stdin>"); empty for a person at a terminal, whose errors need no place and
  // whose interruption stops only the command.
  void Run(LineInput& input, const std::string& name = {});
  // Each line Run reads, with its number, before it runs.
  void WatchLines(std::function<void(int number, const std::string& line)> watcher) {
    watcher_ = std::move(watcher);
  }

  // onReadable runs whenever fd is readable while Run waits for a line; it must read what makes
  // fd readable. A descriptor that fails is no longer followed.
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
  // Nothing more is run: quit, an error with bail, an interruption outside a terminal, or
  // output that can no longer be written.
  bool Stopped() const;
  // A run outside a terminal was interrupted.
  bool Interrupted() const { return interrupted_; }

 private:
  struct Followed {
    int fd;
    std::function<void()> onReadable;
  };

  void ExecuteOrThrow(const std::string& line, std::ostream& out, const EffectView& view);
  // Runs work as a command runs: an error it throws is reported and counted, and the deferred
  // work of the frame is done after it. Answers the error, empty when it succeeded.
  std::string RunReportingErrors(const std::function<void()>& work, const std::string& place = {});
  void ReportError(const std::string& place, const std::string& error);
  // Runs work, handing it where its text goes and how effects are shown; with JSON, one object
  // then says what it did (command: the line, or nothing between two commands).
  bool RunShown(const std::string* command, const std::function<void(std::ostream&, const EffectView&)>& work,
                const std::string& place = {});
  // Waits until input or a followed descriptor is readable and handles what is; answers whether
  // the input ended or refused a line. Outside a terminal an interruption ends it too.
  LineInput::Status WaitAndRead(LineInput& input, std::vector<std::string>& lines, bool atTerminal);

  HostSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  OutputFormat format_;
  MacroRecorder macro_;
  ScriptStyle style_;
  int errors_ = 0;
  bool bailed_ = false;
  bool interrupted_ = false;
  std::vector<Followed> followed_;
  std::function<void(const Effect&)> observe_;
  std::function<void(int, const std::string&)> watcher_;
};

}  // namespace zrkframe::host
