#include "Console.h"

#include "Actions.h"
#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "EffectJson.h"
#include "EffectText.h"
#include "HostSession.h"
#include "LineInput.h"
#include "SessionNames.h"
#include "Suggestion.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <sstream>

namespace zrkframe::host {

namespace {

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
    err_ << "zrkframe: " << failure.what() << std::endl;
  }
}

bool Console::Execute(const std::string& line) {
  // A blank or comment line is no command: JSON has nothing to tell of it either.
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (format_ == OutputFormat::Json && (first == std::string::npos || line[first] == '#')) return true;
  return RunShown(&line, [&](std::ostream& out, const EffectView& view) { ExecuteOrThrow(line, out, view); });
}

void Console::ShowSavedElsewhere() {
  const Effect effect = FollowSaves(session_);
  if (effect.savedElsewhere.empty()) return;
  RunShown(nullptr, [&](std::ostream&, const EffectView& view) { view.done(effect); });
}

bool Console::RunShown(const std::string* command, const std::function<void(std::ostream&, const EffectView&)>& work) {
  if (format_ == OutputFormat::Text) {
    const EffectView text{[&](const Effect& starting) { PrintStart(starting, out_); },
                          [&](const Effect& effect) {
                            PrintEffect(effect, session_, out_);
                            if (observe_) observe_(effect);
                          }};
    return RunReportingErrors([&] { work(out_, text); }).empty();
  }
  std::ostringstream text;
  nlohmann::ordered_json effects = nlohmann::ordered_json::array();
  const EffectView json{{}, [&](const Effect& effect) {
                          effects.push_back(EffectJson(effect, session_));
                          if (observe_) observe_(effect);
                        }};
  const std::string error = RunReportingErrors([&] { work(text, json); });
  out_ << JsonLine(command, error, std::move(effects), text.str()) << '\n';
  out_.flush();
  return error.empty();
}

std::string Console::RunReportingErrors(const std::function<void()>& work) {
  std::string error;
  try {
    work();
  } catch (const SessionError& failure) {
    error = failure.what();
  } catch (const std::exception& failure) {
    error = std::string("internal error: ") + failure.what();
  }
  // Commands that asked for delayed destruction go now, whatever became of the work.
  session_.RunDeferredWork();
  out_.flush();
  if (error.empty()) return error;
  err_ << "zrkframe: " << error << std::endl;
  ++errors_;
  return error;
}

void Console::ExecuteOrThrow(const std::string& line, std::ostream& out, const EffectView& view) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return;
  const ConsoleCommand* command = FindCommand(words[0]);
  if (!command) throw ConsoleError("unknown command '" + words[0] + "'" + Suggestion(words[0], CommandNames()));
  words.erase(words.begin());
  if (words.size() < command->minWords || words.size() > command->maxWords) {
    throw ConsoleError(std::string("usage: ") + command->usage);
  }
  CommandContext context{session_, out, macro_, view};
  command->handler(context, words);
  // The macro holds what changed the session, not how its recording was switched.
  if (std::string(command->name) != "record") macro_.Add(line);
}

void Console::Run(std::istream& in) {
  std::string line;
  while (!QuitRequested() && std::getline(in, line)) Execute(line);
}

void Console::Run(LineInput& input) {
  std::vector<std::string> arrived;
  std::deque<std::string> lines;
  bool ended = false;
  bool prompted = false;
  while (!QuitRequested()) {
    if (!prompted) {
      input.Prompt();
      prompted = true;
    }
    if (lines.empty()) {
      if (ended) {
        input.Ended();
        return;
      }
      ended = WaitAndRead(input, arrived);
      lines.insert(lines.end(), std::make_move_iterator(arrived.begin()), std::make_move_iterator(arrived.end()));
      arrived.clear();
      continue;
    }
    const std::string line = std::move(lines.front());
    lines.pop_front();
    Execute(line);
    prompted = false;
  }
}

void Console::Follow(int fd, std::function<void()> onReadable) {
  followed_.push_back({fd, std::move(onReadable)});
}

bool Console::WaitAndRead(LineInput& input, std::vector<std::string>& lines) {
  std::vector<pollfd> waited{{input.Descriptor(), POLLIN, 0}};
  for (const Followed& followed : followed_) waited.push_back({followed.fd, POLLIN, 0});
  if (::poll(waited.data(), waited.size(), -1) < 0) {
    if (errno == EINTR) return false;
    err_ << "zrkframe: cannot wait for input: " << std::strerror(errno) << std::endl;
    return true;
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
  if (waited[0].revents == 0) return false;
  return input.ReadAvailable(lines) == LineInput::Status::Ended;
}

bool Console::QuitRequested() const { return session_.QuitRequested(); }

}  // namespace zrkframe::host
