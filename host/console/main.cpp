// zrkframe: the headless frame host. It sets up the application around the module ZRKTolvane and
// runs console commands from a terminal, standard input, a script, -c, or the guided tour.
#include "Actions.h"
#include "CommandLine.h"
#include "Console.h"
#include "ConsoleError.h"
#include "Demo.h"
#include "HistoryFile.h"
#include "HostSession.h"
#include "Interruption.h"
#include "LineInput.h"
#include "Macro.h"
#include "ModuleListing.h"
#include "Options.h"
#include "PrintableText.h"
#include "SessionNames.h"
#include "StandardOutput.h"
#include "TemporaryFolder.h"
#include "TerminalLineInput.h"

#include "ZRKFrame.h"
#include "ZRKSysLog.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace {

using namespace zrkframe::host;

constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 128 + SIGINT;
constexpr const char* kDemoSettingsPlaceholder = "<demo settings>";
constexpr const char* kStandardInputName = "<stdin>";

void OnInterrupt(int) { interruption::Request(); }

// Ctrl-C stops the command that runs, at a terminal and elsewhere; a closed pipe is a write
// error like another, seen where the console writes.
void InstallSignalHandlers() {
  interruption::Prepare();
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

// The terminal the prompt and the line editing go to: standard output when it is the terminal,
// else the terminal of standard input itself, so that typed lines run whatever the output is.
std::FILE* OpenTerminalOutput() {
  if (isatty(STDOUT_FILENO)) return stdout;
  const char* name = ttyname(STDIN_FILENO);
  const int fd = name ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
  std::FILE* terminal = fd >= 0 ? fdopen(fd, "w") : nullptr;
  if (!terminal) {
    if (fd >= 0) close(fd);
    throw ConsoleError(std::string("cannot write to the terminal of standard input: ") +
                       std::strerror(errno));
  }
  std::setvbuf(terminal, nullptr, _IOLBF, BUFSIZ);
  return terminal;
}

int RunAtTerminal(Console& console, HostSession& session) {
  std::FILE* const terminalOutput = OpenTerminalOutput();
  // Closed whatever becomes of the session, unless it is standard output itself.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(
      terminalOutput != stdout ? terminalOutput : nullptr, &std::fclose);
  std::fprintf(terminalOutput, "zrkframe %s, settings in %s. Type 'help' for the commands.\n",
               ZRKFRAME_VERSION, Printable(session.ShownPath(session.Frame().SettingsFolder())).c_str());
  std::setlocale(LC_CTYPE, "");
  TerminalLineInput terminal("zrkframe> ", SessionNameSource(session), HistoryPath(), terminalOutput,
                             std::cerr);
  console.Follow(interruption::Descriptor(), [&terminal] { terminal.CancelLine(); });
  console.Run(terminal);
  // At a terminal each error was seen as it came; the session itself ended well.
  return 0;
}

// The script's descriptor; standard input for "-". A folder would read as empty and run nothing
// in silence. A link or a pipe is followed and read, since the user named it to be run (a
// shell's process substitution is one).
int OpenScript(const std::string& path) {
  if (path == "-") return STDIN_FILENO;
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored))
    throw ConsoleError("cannot read the script '" + path + "': it is a folder");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ConsoleError("cannot read the script '" + path + "': " + std::strerror(errno));
  return fd;
}

void RunScript(const Options& options, Console& console, HostSession& session) {
  const int fd = OpenScript(options.script);
  const std::string name = options.script == "-" ? kStandardInputName : options.script;
  MacroReplay replay(name);
  if (options.replay) {
    session.Frame().SetRecordReplay(true);
    console.WatchLines([&replay](int number, const std::string& line) { replay.Read(number, line); });
  }
  DescriptorLineInput input(fd, std::cout);
  console.Run(input, name);
  if (fd != STDIN_FILENO) close(fd);
  if (options.replay && !console.Stopped()) console.CountErrors(replay.Check(session, std::cout, std::cerr));
}

int RunInput(const Options& options, HostSession& session) {
  Console console(session, std::cout, std::cerr, options.json ? OutputFormat::Json : OutputFormat::Text);
  console.SetScriptStyle({options.echo, options.bail});
  // Scripts and -c see what others saved only where they wait for it.
  const bool atTerminal = options.input == InputKind::StandardInput && isatty(STDIN_FILENO);
  if (options.input == InputKind::StandardInput && session.Frame().ChangeDescriptor() >= 0) {
    console.Follow(session.Frame().ChangeDescriptor(), [&console] { console.ShowSavedElsewhere(); });
  }
  switch (options.input) {
    case InputKind::Demo: return RunDemo(console, std::cout) == 0 ? 0 : kExitErrors;
    // Listed before any session is made.
    case InputKind::Modules: break;
    case InputKind::Commands: {
      int number = 0;
      for (const std::string& command : SplitCommands(options.commands)) {
        if (console.Stopped()) break;
        // "a; b" gives " b": the blank is the separator's, not the command's.
        console.Execute(command.substr(command.find_first_not_of(" \t")), "-c:" + std::to_string(++number));
      }
      break;
    }
    case InputKind::Script: RunScript(options, console, session); break;
    case InputKind::StandardInput: {
      if (atTerminal) return RunAtTerminal(console, session);
      DescriptorLineInput piped(STDIN_FILENO, std::cout);
      console.Run(piped, kStandardInputName);
      break;
    }
  }
  if (console.Interrupted()) return kExitInterrupted;
  return console.Errors() == 0 ? 0 : kExitErrors;
}

// What a command could not save is still in memory; this is its last chance before the frame
// drops it. Answers whether everything is saved.
bool SaveBeforeQuitting(HostSession& session) {
  Effect saved;
  try {
    saved = SaveUnsaved(session);
  } catch (const SessionError& error) {
    std::cerr << "zrkframe: not saved at quit: " << Printable(error.what()) << '\n';
    return false;
  }
  for (const RepositoryEffect& repository : saved.repositories)
    if (repository.saveFailure)
      std::cerr << "zrkframe: not saved at quit: " << Printable(repository.filePath) << ": "
                << Printable(*repository.saveFailure) << '\n';
  return saved.Unsaved().empty();
}

bool FrameReportedErrors() {
  const auto entries = ZRKSysLog::Entries();
  return std::any_of(entries.begin(), entries.end(),
                     [](const ZRKLogEntry& entry) { return entry.message.rfind(">> ASSERTION", 0) != 0; });
}

// A settings folder that is a file would leave every repository unusable, each click failing
// its save: refused before anything runs.
void CheckSettingsFolder(const std::string& folder) {
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    throw ConsoleError("the settings folder '" + folder + "' is not a folder");
}

int RunSession(const Options& options) {
  // The tour shows the same thing every time and leaves the user's own settings alone.
  std::optional<zrksupport::TemporaryFolder> demoFolder;
  if (options.input == InputKind::Demo && !options.settingsFolder) {
    demoFolder.emplace("zrkframe-demo");
    if (demoFolder->Path().empty()) throw ConsoleError(demoFolder->Failure());
  }
  const std::string settingsFolder = demoFolder ? demoFolder->Path() : options.settingsFolder.value_or("");
  if (!settingsFolder.empty()) CheckSettingsFolder(settingsFolder);
  HostSession session(settingsFolder, options.followFiles);
  if (demoFolder) session.ShowSettingsFolderAs(kDemoSettingsPlaceholder);
  const int status = RunInput(options, session);
  if (!SaveBeforeQuitting(session)) return kExitErrors;
  // What the frame reported outside any command (a settings file kept aside as it was first
  // read) is an error of the run all the same; at a terminal it was seen as it came.
  const bool atTerminal = options.input == InputKind::StandardInput && isatty(STDIN_FILENO);
  if (status == 0 && !atTerminal && FrameReportedErrors()) {
    std::cerr << "zrkframe: the frame reported an error (above)\n";
    return kExitErrors;
  }
  return status;
}

int Run(const std::vector<std::string>& arguments) {
  Options options;
  try {
    options = ParseOptions(arguments);
  } catch (const ConsoleError& error) {
    std::cerr << "zrkframe: " << Printable(error.what()) << "\nTry 'zrkframe --help'.\n";
    return kExitUsage;
  }
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "zrkframe " << ZRKFRAME_VERSION << '\n';
    return 0;
  }
  if (options.input == InputKind::Modules) {
    PrintModuleListing(std::cout);
    return 0;
  }
  try {
    return RunSession(options);
  } catch (const SessionError& error) {
    std::cerr << "zrkframe: " << Printable(error.what()) << '\n';
    return kExitErrors;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The module, the frame and the commands write to standard error while a command runs: a line
  // on standard output goes out as soon as it is whole, so that a terminal or pipe holding both
  // streams shows what happened in the order it happened.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  InstallSignalHandlers();
  StandardOutput output;
  std::streambuf* const original = std::cout.rdbuf(&output);
  int status = Run(std::vector<std::string>(argv + 1, argv + argc));
  output.Flush();
  std::cout.rdbuf(original);
  // A reader that went away (a pager quit, `| head`) wanted no more: the run ends quietly.
  if (output.Failure() != 0 && output.Failure() != EPIPE) {
    std::cerr << "zrkframe: cannot write to standard output: " << std::strerror(output.Failure()) << '\n';
    status = kExitErrors;
  }
  return status;
}
