// The console's own commands, and the table of every command.
#include "ConsoleCommand.h"
#include "HostSession.h"
#include "TextTable.h"

namespace zrkframe::host {

namespace {

// Reads the full table when called, not while it is built, so the list can include help itself.
void Help(CommandContext& context, const std::vector<std::string>&) {
  context.out << "Commands (names with blanks may be quoted: menu \"Front capture\"):\n";
  TextTable table({"command", "what it does"});
  for (const ConsoleCommand& command : AllCommands()) table.AddRow({command.usage, command.summary});
  table.Print(context.out);
}

// Only leaves a request in the session; Console::Run tests it before it reads another line.
void Quit(CommandContext& context, const std::vector<std::string>&) { context.session.RequestQuit(); }

}  // namespace

std::vector<ConsoleCommand> FrameCommands() {
  return {
      {"help", "help", "this list", 0, 0, Help},
      {"quit", "quit", "leave zrkframe", 0, 0, Quit},
  };
}

const std::vector<ConsoleCommand>& AllCommands() {
  // Built once, on first use, and never changed afterwards, so the pointers FindCommand gives out
  // stay valid. The order of the groups is the order of the help list, and if two commands shared
  // a name, the earlier one would be found.
  static const std::vector<ConsoleCommand> commands = [] {
    std::vector<ConsoleCommand> all;
    for (auto group :
         {FrameCommands(), HeaderCommands(), WorkbenchHeaderCommands(), PartCommands(), StateCommands()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return commands;
}

const ConsoleCommand* FindCommand(const std::string& name) {
  for (const ConsoleCommand& command : AllCommands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

}  // namespace zrkframe::host
