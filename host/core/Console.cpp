/*
 * Runs command lines one at a time against a session and turns a std::exception from any of them
 * into one error line and a count, so the next line still runs. Run feeds lines to Execute, which
 * wraps ExecuteOrThrow, where the command is looked up and its handler called. The quit request is
 * kept in the session, so the loop ends once the line that made it is finished.
 */
#include "Console.h"

#include "CommandLine.h"
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HostSession.h"

#include <exception>

namespace zrkframe::host {

Console::Console(HostSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {}

bool Console::Execute(const std::string& line) {
  std::string error;
  try {
    ExecuteOrThrow(line);
  } catch (const ConsoleError& failure) {
    error = failure.what();
  } catch (const std::exception& failure) {
    error = std::string("internal error: ") + failure.what();
  }
  // Commands that asked for delayed destruction go now, whatever became of the line.
  session_.RunDeferredWork();
  // Flushed before the error is written, so that a command's partial output comes ahead of its
  // error.
  out_.flush();
  if (error.empty()) return true;
  err_ << "zrkframe: " << error << std::endl;
  ++errors_;
  return false;
}

void Console::ExecuteOrThrow(const std::string& line) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return;
  const ConsoleCommand* command = FindCommand(words[0]);
  if (!command) throw ConsoleError("unknown command '" + words[0] + "'");
  words.erase(words.begin());
  // The command's name is already erased, so the limits count arguments only.
  if (words.size() < command->minWords || words.size() > command->maxWords) {
    throw ConsoleError(std::string("usage: ") + command->usage);
  }
  CommandContext context{session_, out_};
  command->handler(context, words);
}

void Console::Run(std::istream& in, const char* prompt) {
  std::string line;
  while (!QuitRequested()) {
    if (prompt) out_ << prompt << std::flush;
    if (!std::getline(in, line)) break;
    Execute(line);
  }
  if (prompt && !QuitRequested()) out_ << '\n';
}

bool Console::QuitRequested() const { return session_.QuitRequested(); }

}  // namespace zrkframe::host
