// A console command: its name, how it is typed, what it does, and the function that does it.
#pragma once

#include "Actions.h"
#include "Effect.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;
class MacroRecorder;

// How the console shows what actions do, as it is told to: as text, or gathered for JSON.
struct EffectView {
  Starting starting;                        // an action's start, before what its commands print
  std::function<void(const Effect&)> done;  // what it did
};

struct CommandContext {
  HostSession& session;
  std::ostream& out;  // what a command shows besides the effects of its actions
  MacroRecorder& macro;
  const EffectView& effects;
};

// Shows what an action did; then, when a save failed during it, throws the ConsoleError that
// makes the command count as failed.
void Show(CommandContext& context, const Effect& effect);

// words: the words after the command's name, already checked against its counts. Throws
// ConsoleError for what the user got wrong.
using CommandHandler = void (*)(CommandContext& context, const std::vector<std::string>& words);

inline constexpr std::size_t kAnyWordCount = std::numeric_limits<std::size_t>::max();

struct ConsoleCommand {
  const char* name;
  const char* usage;    // "click ID"
  const char* summary;  // one line for help
  const char* example;  // a line that runs in a fresh session: "click ZRKTPSCmdHideAllHdr"
  std::size_t minWords;
  std::size_t maxWords;
  CommandHandler handler;
  const char* details = nullptr;  // more lines for "help NAME", each ending in '\n'
};

// The commands of each group, in the order help lists them.
std::vector<ConsoleCommand> HeaderCommands();
std::vector<ConsoleCommand> WorkbenchHeaderCommands();
std::vector<ConsoleCommand> PartCommands();
std::vector<ConsoleCommand> StateCommands();
std::vector<ConsoleCommand> FrameCommands();
std::vector<ConsoleCommand> FollowCommands();
std::vector<ConsoleCommand> ModuleCommands();
std::vector<ConsoleCommand> SettingsCommands();

// Every command, in the order help lists them; null when there is none of that name.
const std::vector<ConsoleCommand>& AllCommands();
const ConsoleCommand* FindCommand(const std::string& name);

}  // namespace zrkframe::host
