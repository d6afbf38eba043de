#include "Options.h"

#include "ConsoleError.h"

namespace zrkframe::host {

namespace {

class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  // The value of an option given as "--name VALUE" or "--name=VALUE".
  std::string TakeValue(const std::string& option, const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals != std::string::npos) return argument.substr(equals + 1);
    if (Done()) throw ConsoleError("option '" + option + "' needs a value");
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

void SetInput(Options& options, InputKind input, const std::string& what) {
  if (options.input != InputKind::StandardInput) {
    throw ConsoleError("only one of --script, -c and demo can be given (" + what + ")");
  }
  options.input = input;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  ArgumentReader reader(arguments);
  while (!reader.Done()) {
    const std::string argument = reader.Take();
    const std::string option = argument.substr(0, argument.find('='));
    if (argument != option && (option == "--help" || option == "--version" || option == "--replay" ||
                             option == "--no-watch" || option == "--json")) {
      throw ConsoleError("option '" + option + "' takes no value");
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--no-watch") {
      options.followFiles = false;
    } else if (argument == "--json") {
      options.json = true;
    } else if (option == "--settings") {
      options.settingsFolder = reader.TakeValue(option, argument);
      if (options.settingsFolder->empty()) throw ConsoleError("option '--settings' needs a folder");
    } else if (option == "--script") {
      SetInput(options, InputKind::Script, argument);
      options.script = reader.TakeValue(option, argument);
      if (options.script.empty()) throw ConsoleError("option '--script' needs a file");
    } else if (argument == "--replay") {
      options.replay = true;
    } else if (argument == "-c") {
      SetInput(options, InputKind::Commands, argument);
      options.commands = reader.TakeValue(argument, argument);
    } else if (argument == "demo") {
      SetInput(options, InputKind::Demo, argument);
    } else if (argument == "modules") {
      SetInput(options, InputKind::Modules, argument);
    } else if (!argument.empty() && argument[0] == '-') {
      throw ConsoleError("unknown option '" + argument + "'");
    } else {
      throw ConsoleError("unexpected argument '" + argument + "'");
    }
  }
  if (options.replay && options.input != InputKind::Script)
    throw ConsoleError("option '--replay' needs a macro given with --script FILE");
  // The tour tells its story between its commands: that is no JSON.
  if (options.json && options.input == InputKind::Demo) throw ConsoleError("option '--json' does not go with demo");
  return options;
}

const char* UsageText() {
  return "Usage: zrkframe [--settings DIR] [--no-watch] [--json]\n"
         "                [--script FILE [--replay] | -c \"COMMAND; ...\" | demo]\n"
         "       zrkframe modules\n"
         "\n"
         "The headless frame host: loads the module ZRKTolvane, opens the sample annotated part and\n"
         "lets you use the annotation browser's headers from a console.\n"
         "\n"
         "  --settings DIR   keep settings and preferences in DIR (default: $ZRK_SETTINGS_DIR,\n"
         "                   else $XDG_CONFIG_HOME/zrktolvane, else ~/.config/zrktolvane)\n"
         "  --no-watch       do not follow what other processes save to the settings folder;\n"
         "                   it then shows only after this one saves\n"
         "  --json           write what each command did as one JSON object a line (JSON Lines)\n"
         "  --script FILE    run the commands of FILE, one a line\n"
         "  --replay         with --script: replay a macro made with 'record capture FILE' and say\n"
         "                   whether the headers and settings end as they did when it was recorded\n"
         "  -c COMMANDS      run COMMANDS, separated by ';'\n"
         "  demo             a guided tour of the headers (in a temporary settings folder unless\n"
         "                   --settings is given)\n"
         "  modules          list the modules on the module path from their metadata, loading none\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "Without --script, -c or demo, commands are read from standard input, with a prompt and\n"
         "line editing when it is a terminal: arrow keys, Ctrl-R to search the history, Tab to\n"
         "complete, Ctrl-C to drop the line, Ctrl-D to end. While it waits for a line, what another\n"
         "process saves to the settings folder shows at once, with the headers whose state it\n"
         "changed. Type 'help' there for the commands, 'help COMMAND' for one. A script or -c with\n"
         "errors, or a replay that diverged, ends with exit status 1; a bad command line with 2.\n"
         "\n"
         "Environment:\n"
         "  ZRK_SETTINGS_DIR       the settings folder when --settings is not given\n"
         "  XDG_CONFIG_HOME        else the settings folder is $XDG_CONFIG_HOME/zrktolvane\n"
         "  XDG_STATE_HOME         the typed commands' history: $XDG_STATE_HOME/zrktolvane/history,\n"
         "                         else ~/.local/state/zrktolvane/history\n"
         "  ZRK_MODULE_PATH        folders (':' between them) where modules are looked for first\n"
         "  ZRK_RESOURCE_PATH      where message catalogues are looked for\n"
         "  ZRK_DEVELOPMENT_STAGE  non-zero: consistency checks are printed and logged as abends\n"
         "\n"
         "Examples:\n"
         "  zrkframe -c \"check ZRKTPSShowNamesHdr ShowNames 0; click ZRKTPSShowNamesHdr\"\n"
         "  zrkframe -c \"record capture hide.zrk; click ZRKTPSCmdHideAllHdr; record off\" &&\n"
         "    zrkframe --settings /tmp/fresh --script hide.zrk --replay\n"
         "\n"
         "The manual page zrkframe(1) says more.\n";
}

}  // namespace zrkframe::host
