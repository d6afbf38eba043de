#include "Console.h"

#include "Actions.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectJson.h"
#include "EffectText.h"
#include "HostSession.h"
#include "Interruption.h"
#include "PrintableText.h"
#include "SessionNames.h"
#include "Suggestion.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <sstream>

namespace zrkframe::host {

namespace {

// The frame's own diagnostics among what it logged during an action (a module that cannot be
// loaded, a settings file kept aside) are errors of the command that caused them; the module's
// consistency checks are its own to weigh.
bool FrameReportedError(const Effect& effect) {
  return std::any_of(effect.log.begin(), effect.log.end(),
                     [](const LogLine& line) { return line.message.rfind(">> ASSERTION", 0) != 0; });
}

// What people coming from other shells type to leave.
std::string LeavingHint(const std::string& typed) {
  if (typed == "q" || typed == "\\q" || typed == ".quit" || typed == ".exit" || typed == ":q")
    return " (to leave, type 'quit' or 'exit', or press Ctrl-D)";
  return {};
}

// One command's object: the line as the user wrote it, without the blanks around it (-c "a; b"
// gives " b"), or null for what came between two commands.
std::string JsonLine(const std::string* command, const std::string& error, nlohmann::ordered_json effects,
                     const std::string& output) {
  using Json = nlohmann::ordered_json;
  Json object;
  if (command) {
    const std::size_t first = command->find_first_not_of(" \t\r");
    object["command"] = command->substr(first, command->find_last_not_of(" \t\r") - first + 1);
  } else {
    object["command"] = nullptr;
  }
  object["ok"] = error.empty();
  object["error"] = error.empty() ? Json(nullptr) : Json(error);
  object["effects"] = std::move(effects);
  object["output"] = output;
  // Bytes that are not UTF-8 (a name typed so) are replaced rather than failing the line.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Show(CommandContext& context, const Effect& effect) {
  context.effects.done(effect);
  if (const std::string unsaved = UnsavedMessage(effect); !unsaved.empty()) throw ConsoleError(unsaved);
}

Console::Console(HostSession& session, std::ostream& out, std::ostream& err, OutputFormat format)
    : session_(session), out_(out), err_(err), format_(format) {}

Console::~Console() {
  try {
    macro_.Finish(session_);
  } catch (const SessionError& failure) {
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
  if (style_.echo && !place.empty() && format_ == OutputFormat::Text) out_ << line << '\n';
  // A blank or comment line is no command: there is nothing to tell of it, as text or JSON.
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos || line[first] == '#') return true;
  return RunShown(
      &line, [&](std::ostream& out, const EffectView& view) { ExecuteOrThrow(line, out, view); }, place);
}

void Console::ShowSavedElsewhere() {
  const Effect effect = FollowSaves(session_);
  if (effect.savedElsewhere.empty()) return;
  RunShown(nullptr, [&](std::ostream&, const EffectView& view) { view.done(effect); });
}

bool Console::RunShown(const std::string* command,
                       const std::function<void(std::ostream&, const EffectView&)>& work,
                       const std::string& place) {
  bool frameError = false;
  const auto reported = [&](const std::string& error) {
    if (!error.empty()) return false;
    if (frameError) ReportError(place, "the frame reported an error (above)");
    return !frameError;
  };
  if (format_ == OutputFormat::Text) {
    const EffectView text{[&](const Effect& starting) { PrintStart(starting, out_); },
                          [&](const Effect& effect) {
                            PrintEffect(effect, session_, out_);
                            frameError = frameError || FrameReportedError(effect);
                            if (observe_) observe_(effect);
                          }};
    return reported(RunReportingErrors([&] { work(out_, text); }, place));
  }
  std::ostringstream text;
  nlohmann::ordered_json effects = nlohmann::ordered_json::array();
  const EffectView json{{}, [&](const Effect& effect) {
                          effects.push_back(EffectJson(effect, session_));
                          frameError = frameError || FrameReportedError(effect);
                          if (observe_) observe_(effect);
                        }};
  const std::string error = RunReportingErrors([&] { work(text, json); }, place);
  out_ << JsonLine(command, error, std::move(effects), text.str()) << '\n';
  out_.flush();
  return reported(error);
}

void Console::ReportError(const std::string& place, const std::string& error) {
  // A message may quote what another process saved or a module logged: one line, no controls.
  err_ << "zrkframe: " << (place.empty() ? "" : place + ": ") << Printable(error) << std::endl;
  ++errors_;
  if (style_.bail && !place.empty()) bailed_ = true;
}

std::string Console::RunReportingErrors(const std::function<void()>& work, const std::string& place) {
  std::string error;
  try {
    work();
  } catch (const host::Interrupted& stopped) {
    error = stopped.what();
    // A person at the prompt gets it back; a script stops where it was.
    if (place.empty()) {
      interruption::Clear();
    } else {
      interrupted_ = true;
    }
  } catch (const SessionError& failure) {
    error = failure.what();
  } catch (const std::exception& failure) {
    error = std::string("internal error: ") + failure.what();
  }
  // Commands that asked for delayed destruction go now, whatever became of the work.
  session_.RunDeferredWork();
  out_.flush();
  if (!error.empty()) ReportError(place, error);
  return error;
}

void Console::ExecuteOrThrow(const std::string& line, std::ostream& out, const EffectView& view) {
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
  CommandContext context{session_, out, macro_, view};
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
        ReportError(
            name + ':' + std::to_string(number + 1),
            "line longer than " + std::to_string(kLineLimit) + " bytes; the rest of the input is not read");
        return;
      }
      if (status == LineInput::Status::Ended) {
        input.Ended();
        return;
      }
      status = WaitAndRead(input, arrived, atTerminal);
      lines.insert(lines.end(), std::make_move_iterator(arrived.begin()),
                   std::make_move_iterator(arrived.end()));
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
