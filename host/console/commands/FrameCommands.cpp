// The console's own commands, and the table of every command.
#include "ConsoleCommand.h"
#include "ConsoleError.h"
#include "HostSession.h"
#include "SessionNames.h"
#include "Suggestion.h"
#include "TextTable.h"

namespace zrkframe::host {

namespace {

void HelpOnCommand(const std::string& name, std::ostream& out) {
  const ConsoleCommand* command = FindCommand(name);
  if (!command) throw ConsoleError("unknown command '" + name + "'" + Suggestion(name, CommandNames()));
  out << "usage: " << command->usage << '\n'
      << command->summary << '\n'
      << "example: " << command->example << '\n';
  // Null for a command whose table entry gives no details, as those of this group do.
  if (command->details) out << command->details;
}

// help [COMMAND]
void Help(CommandContext& context, const std::vector<std::string>& words) {
  if (!words.empty()) return HelpOnCommand(words[0], context.out);
  context.out << "Commands (names with blanks may be quoted: menu \"Front capture\"):\n";
  TextTable table({"command", "what it does"});
  for (const ConsoleCommand& command : AllCommands()) table.AddRow({command.usage, command.summary});
  table.Print(context.out);
  context.out << "'help COMMAND' shows one command's usage and an example.\n";
}

void Quit(CommandContext& context, const std::vector<std::string>&) { context.session.RequestQuit(); }

}  // namespace

// The two numbers are the fewest and the most words that may follow the name; a handler indexes
// its words relying on them, so change both together.
std::vector<ConsoleCommand> FrameCommands() {
  return {
      {"help", "help [COMMAND]", "this list, or how to use COMMAND", "help click", 0, 1, Help},
      {"quit", "quit", "leave zrkframe (Ctrl-D at the prompt too)", "quit", 0, 0, Quit},
      {"exit", "exit", "leave zrkframe, as quit does", "exit", 0, 0, Quit},
  };
}

const std::vector<ConsoleCommand>& AllCommands() {
  // Built at the first call and constant from then on, so the pointers FindCommand hands out stay
  // valid. A group function must not call AllCommands: it would enter this initialisation again
  // while it is still running.
  static const std::vector<ConsoleCommand> commands = [] {
    std::vector<ConsoleCommand> all;
    // The order of the groups is the order in which help lists the commands.
    for (auto group : {FrameCommands(), HeaderCommands(), WorkbenchHeaderCommands(), PartCommands(),
                       StateCommands(), SettingsCommands(), FollowCommands(), ModuleCommands()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return commands;
}

const ConsoleCommand* FindCommand(const std::string& name) {
  // The match is exact, case included, and the first entry wins should two groups use one name.
  for (const ConsoleCommand& command : AllCommands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

}  // namespace zrkframe::host
