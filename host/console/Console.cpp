#include "Console.h"

#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HostSession.h"
#include "Interruption.h"
#include "PrintableText.h"
#include "SessionNames.h"
#include "Suggestion.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>

namespace zrkframe::host {

namespace {

// What people coming from other shells type to leave.
std::string LeavingHint(const std::string& typed) {
  if (typed == "q" || typed == "\\q" || typed == ".quit" || typed == ".exit" || typed == ":q")
    return " (to leave, type 'quit' or 'exit', or press Ctrl-D)";
  return {};
}

}  // namespace

Console::Console(HostSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {}

Console::~Console() {
  try {
    macro_.Finish(session_);
  } catch (const ConsoleError& failure) {
    err_ << "zrkframe: " << Printable(failure.what()) << std::endl;
  }
}

bool Console::Execute(const std::string& line, const std::string& place) {
  // Outside a terminal an interruption that came between two commands stops the next one.
  if (!place.empty() && interruption::Requested()) {
    interrupted_ = true;
    ReportError(place, "interrupted");
    return false;
  }
  if (style_.echo && !place.empty()) out_ << line << '\n';
  return RunReportingErrors([&] { ExecuteOrThrow(line); }, place);
}

void Console::ReportError(const std::string& place, const std::string& error) {
  // A message may quote what another process saved or a module logged: one line, no controls.
  err_ << "zrkframe: " << (place.empty() ? "" : place + ": ") << Printable(error) << std::endl;
  ++errors_;
  if (style_.bail && !place.empty()) bailed_ = true;
}

bool Console::RunReportingErrors(const std::function<void()>& work, const std::string& place) {
  std::string error;
  try {
    work();
  } catch (const ConsoleError& failure) {
    error = failure.what();
  } catch (const host::Interrupted& stopped) {
    error = stopped.what();
    // A person at the prompt gets it back; a script stops where it was.
    if (place.empty()) {
      interruption::Clear();
    } else {
      interrupted_ = true;
    }
  } catch (const std::exception& failure) {
    error = std::string("internal error: ") + failure.what();
  }
  // Commands that asked for delayed destruction go now, whatever became of the work.
  session_.RunDeferredWork();
  out_.flush();
  if (error.empty()) return true;
  ReportError(place, error);
  return false;
}

void Console::ExecuteOrThrow(const std::string& line) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return;
  const ConsoleCommand* command = FindCommand(words[0]);
  if (!command) {
    const std::string hint = LeavingHint(words[0]);
    throw ConsoleError("unknown command '" + words[0] + "'" +
                       (hint.empty() ? Suggestion(words[0], CommandNames()) : hint));
  }
  words.erase(words.begin());
  if (words.size() < command->minWords || words.size() > command->maxWords) {
    throw ConsoleError(std::string("usage: ") + command->usage);
  }
  CommandContext context{session_, out_, macro_};
  command->handler(context, words);
  // The macro holds what changed the session, not how its recording was switched.
  if (std::string(command->name) != "record") macro_.Add(line);
}

bool Console::Stopped() const { return QuitRequested() || bailed_ || interrupted_ || !out_; }

void Console::Run(LineInput& input, const std::string& name) {
  const bool atTerminal = name.empty();
  std::vector<std::string> arrived;
  std::deque<std::string> lines;
  LineInput::Status status = LineInput::Status::More;
  bool prompted = false;
  int number = 0;
  while (!Stopped()) {
    if (!prompted) {
      input.Prompt();
      prompted = true;
    }
    if (lines.empty()) {
      if (status == LineInput::Status::LineTooLong) {
        ReportError(name + ':' + std::to_string(number + 1),
                    "line longer than " + std::to_string(kLineLimit) + " bytes; the rest of the input is not read");
        return;
      }
      if (status == LineInput::Status::Ended) {
        input.Ended();
        return;
      }
      status = WaitAndRead(input, arrived, atTerminal);
      lines.insert(lines.end(), std::make_move_iterator(arrived.begin()), std::make_move_iterator(arrived.end()));
      arrived.clear();
      continue;
    }
    const std::string line = std::move(lines.front());
    lines.pop_front();
    ++number;
    if (watcher_) watcher_(number, line);
    Execute(line, atTerminal ? std::string() : name + ':' + std::to_string(number));
    prompted = false;
  }
}

void Console::Follow(int fd, std::function<void()> onReadable) {
  followed_.push_back({fd, std::move(onReadable)});
}

LineInput::Status Console::WaitAndRead(LineInput& input, std::vector<std::string>& lines, bool atTerminal) {
  std::vector<pollfd> waited{{input.Descriptor(), POLLIN, 0}};
  for (const Followed& followed : followed_) waited.push_back({followed.fd, POLLIN, 0});
  // At a terminal the interruption is followed to drop the line being typed.
  if (!atTerminal) waited.push_back({interruption::Descriptor(), POLLIN, 0});
  const int ready = ::poll(waited.data(), waited.size(), -1);
  if (!atTerminal && interruption::Requested()) {
    interrupted_ = true;
    ReportError({}, "interrupted");
    return LineInput::Status::Ended;
  }
  if (ready < 0) {
    if (errno == EINTR) return LineInput::Status::More;
    err_ << "zrkframe: cannot wait for input: " << std::strerror(errno) << std::endl;
    return LineInput::Status::Ended;
  }
  // Followed descriptors first: what happened elsewhere shows before the next command runs.
  for (std::size_t i = followed_.size(); i-- > 0;) {
    const short events = waited[i + 1].revents;
    if (events & (POLLERR | POLLNVAL)) {
      followed_.erase(followed_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (events & (POLLIN | POLLHUP)) {
      input.SuspendPrompt();
      // A copy: the handler may follow more descriptors, which moves the others.
      const std::function<void()> handler = followed_[i].onReadable;
      RunReportingErrors(handler);
      input.ResumePrompt();
    }
  }
  if (waited[0].revents == 0) return LineInput::Status::More;
  return input.ReadAvailable(lines);
}

bool Console::QuitRequested() const { return session_.QuitRequested(); }

}  // namespace zrkframe::host
