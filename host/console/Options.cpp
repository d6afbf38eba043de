/*
 * Turns the command line into an Options value and holds the usage text. ParseOptions walks the
 * arguments once through an ArgumentReader, which also hands out the values that follow options.
 * The choice of input goes through SetInput, directly or by way of SetScript, so that a second
 * choice is refused. Rules about combinations are checked after the walk, which makes the order of
 * options irrelevant to them. Errors leave as ConsoleError, so a caller gets either complete
 * options or none.
 */
#include "Options.h"

#include "ConsoleError.h"

namespace zrkframe::host {

namespace {

// Keeps a reference to the arguments, which must outlive the reader. Take does not check the end:
// callers ask Done() first.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  // The value of an option given as "--name VALUE" or "--name=VALUE".
  std::string TakeValue(const std::string& option, const std::string& argument) {
    // Only the first '=' separates, so "--script=a=b" gives "a=b", and "--script=" gives an empty
    // value that the caller must judge. Without '=' the next argument is the value, whatever it
    // looks like: "--settings --json" names a folder "--json".
    const std::size_t equals = argument.find('=');
    if (equals != std::string::npos) return argument.substr(equals + 1);
    if (Done()) throw ConsoleError("option '" + option + "' needs a value");
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

// The list only serves a clearer message. A flag left out of it would still be refused when given
// as "--flag=x", but as an unknown option. A new flag without a value belongs both here and in
// ParseOptions.
bool TakesNoValue(const std::string& option) {
  for (const char* flag : {"--help", "--version", "--replay", "--no-watch", "--json", "--bail", "--echo"}) {
    if (option == flag) return true;
  }
  return false;
}

void SetScript(Options& options, const std::string& path, const std::string& what);

void SetInput(Options& options, InputKind input, const std::string& what) {
  // StandardInput stands for no choice made yet, so any second choice throws, even the same one
  // twice, as in "demo demo". The argument is passed along only to be named in the message.
  if (options.input != InputKind::StandardInput) {
    throw ConsoleError("only one of --script, -c and demo can be given (" + what + ")");
  }
  options.input = input;
}

void SetScript(Options& options, const std::string& path, const std::string& what) {
  // The input is claimed before the path is checked, so "demo --script=" reports the conflict and
  // not the empty name.
  SetInput(options, InputKind::Script, what);
  if (path.empty()) throw ConsoleError("option '--script' needs a file");
  options.script = path;
}

}  // namespace

// Reads to the end even after --help or --version, so "--help --bogus" is still an error; the two
// only set a field for the caller to act on.
Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  ArgumentReader reader(arguments);
  bool optionsEnded = false;
  while (!reader.Done()) {
    const std::string argument = reader.Take();
    // The name before any '=': "--script=a" gives "--script". Without '=' find answers npos and
    // option equals argument, which the test for flags below relies on.
    const std::string option = argument.substr(0, argument.find('='));
    // After "--" every argument is a script's name, whatever it looks like.
    if (optionsEnded) {
      // A second name after "--" throws in SetInput, since one script is the limit.
      SetScript(options, argument, argument);
      continue;
    }
    if (argument == "--") {
      // Only the first "--" gets here; a later one is taken above as a script's name.
      optionsEnded = true;
    } else if (argument != option && TakesNoValue(option)) {
      // Reached by an argument such as "--json=1", where the name is a flag's but the whole
      // argument is longer.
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
      // Catches both "--settings=" and an empty argument after --settings, as an unset shell
      // variable in quotes would give.
      if (options.settingsFolder->empty()) throw ConsoleError("option '--settings' needs a folder");
    } else if (option == "--script") {
      SetScript(options, reader.TakeValue(option, argument), argument);
    } else if (argument == "--replay") {
      options.replay = true;
    } else if (argument == "--bail") {
      options.bail = true;
    } else if (argument == "--echo") {
      options.echo = true;
    } else if (argument == "-c") {
      // Claimed before the value is taken, so "demo -c" reports the conflict rather than the
      // missing value.
      SetInput(options, InputKind::Commands, argument);
      // The argument is exactly "-c" here and holds no '=', so the commands come from the next
      // argument.
      options.commands = reader.TakeValue(argument, argument);
    } else if (argument == "demo") {
      // The bare words demo and modules are taken before file names, so a script with such a name
      // has to be given with --script or after "--".
      SetInput(options, InputKind::Demo, argument);
    } else if (argument == "modules") {
      SetInput(options, InputKind::Modules, argument);
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short for this branch and goes on to SetScript as a name, which the
      // usage text explains as standard input.
      throw ConsoleError("unknown option '" + argument + "'");
    } else {
      // An empty argument ends here too, and SetScript refuses it.
      SetScript(options, argument, argument);
    }
  }
  // Checked after the loop, so "--replay --script F" and "--script F --replay" both pass. A bare
  // FILE counts as well, since it sets the same input kind.
  if (options.replay && options.input != InputKind::Script)
    throw ConsoleError("option '--replay' needs a macro given with --script FILE");
  if ((options.bail || options.echo) && options.input == InputKind::Demo)
    throw ConsoleError("options '--bail' and '--echo' are for scripts, -c and piped input, not for demo");
  if (options.echo && options.json)
    throw ConsoleError("option '--echo' does not go with '--json', whose objects name their command");
  // The tour tells its story between its commands: that is no JSON.
  if (options.json && options.input == InputKind::Demo)
    throw ConsoleError("option '--json' does not go with demo");
  return options;
}

// Fixed text that nothing ties to ParseOptions: an option added or changed there has to be changed
// here by hand. The answer points to a string literal, so the caller must not free it.
const char* UsageText() {
  return "Usage: zrkframe [OPTION]... [--script FILE | -c \"COMMAND; ...\" | demo | [--] FILE]\n"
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
         "  --script FILE    run the commands of FILE, one a line; '-' is standard input; a FILE\n"
         "                   after the options (after '--' when it starts with '-') is the same\n"
         "  -c COMMANDS      run COMMANDS, separated by ';'\n"
         "  --bail           stop at the first error, with exit status 1\n"
         "  --echo           print each line of the script or -c before what it does\n"
         "  --replay         with --script: replay a macro made with 'record macro FILE' and say\n"
         "                   whether the headers, settings and objects end as they did when it was\n"
         "                   recorded\n"
         "  demo             a guided tour of the headers (in a temporary settings folder unless\n"
         "                   --settings is given)\n"
         "  modules          list the modules on the module path from their metadata, loading none\n"
         "  --help           show this text\n"
         "  --version        show the version\n"
         "\n"
         "Without a script, -c or demo, commands are read from standard input, with a prompt and\n"
         "line editing when it is a terminal: arrow keys, Ctrl-R to search the history, Tab to\n"
         "complete, Ctrl-C to drop the line or stop the command that runs, Ctrl-D or 'exit' to end.\n"
         "While it waits for a line, what another process saves to the settings folder shows at\n"
         "once. Type 'help' there for the commands, 'help COMMAND' for one.\n"
         "\n"
         "In a script, '#' starts a comment, and an error names its place, FILE:LINE (-c:N for the\n"
         "Nth command of -c, <stdin>:LINE for piped input). A line longer than 1048576 bytes ends the\n"
         "input with an error. Outside a terminal, a run with any error ends with exit status 1, an\n"
         "interrupted one (Ctrl-C) with 130, a bad command line with 2; output that cannot be\n"
         "written is an error, except to a reader that went away, where the run ends quietly.\n"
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
         "  zrkframe -c \"record macro hide.zrk; click ZRKTPSCmdHideAllHdr; record off\"\n"
         "  zrkframe --settings \"$(mktemp -d)\" --script hide.zrk --replay\n"
         "  printf 'objects\\nheaders  # the header table\\n' | zrkframe --bail --echo -\n"
         "\n"
         "The manual page zrkframe(1) says more.\n";
}

}  // namespace zrkframe::host
