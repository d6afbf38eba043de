// The command line of zrkframe.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::host {

enum class InputKind {
  StandardInput,  // a prompt on a terminal, else the lines of standard input
  Script,         // --script FILE, or FILE after the options; "-" is standard input
  Commands,       // -c "command; command"
  Demo,           // zrkframe demo
  Modules,        // zrkframe modules: the listing, with no session and no module loaded
};

struct Options {
  InputKind input = InputKind::StandardInput;
  std::string script;                         // --script FILE
  std::string commands;                       // -c TEXT
  std::optional<std::string> settingsFolder;  // --settings DIR
  bool replay = false;                        // --replay, with --script
  bool bail = false;                          // --bail: stop at the first error
  bool echo = false;                          // --echo: print each command before its output
  bool followFiles = true;                    // off with --no-watch
  bool json = false;                          // --json: one JSON object per command
  bool help = false;
  bool version = false;
};

// Throws ConsoleError naming the first thing that is wrong ("unknown option '--z'").
Options ParseOptions(const std::vector<std::string>& arguments);

const char* UsageText();

}  // namespace zrkframe::host
