// zrkframe: the headless frame host. It sets up the application around the module ZRKTolvane and
// runs console commands from a terminal, standard input, a script, -c, or the guided tour.
#include "Actions.h"
#include "CommandLine.h"
#include "Console.h"
#include "ConsoleError.h"
#include "Demo.h"
#include "HistoryFile.h"
#include "HostSession.h"
#include "LineInput.h"
#include "Macro.h"
#include "ModuleListing.h"
#include "Options.h"
#include "SessionNames.h"
#include "Script.h"
#include "TemporaryFolder.h"
#include "TerminalLineInput.h"

#include "ZRKFrame.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

using namespace zrkframe::host;

constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;
constexpr const char* kDemoSettingsPlaceholder = "<demo settings>";

int RunInput(const Options& options, HostSession& session) {
  Console console(session, std::cout, std::cerr, options.json ? OutputFormat::Json : OutputFormat::Text);
  // Scripts and -c see what others saved only where they wait for it.
  if (options.input == InputKind::StandardInput && session.Frame().ChangeDescriptor() >= 0) {
    console.Follow(session.Frame().ChangeDescriptor(), [&console] { console.ShowSavedElsewhere(); });
  }
  switch (options.input) {
    case InputKind::Demo: return RunDemo(console, std::cout) == 0 ? 0 : kExitErrors;
    // Listed before any session is made.
    case InputKind::Modules: break;
    case InputKind::Commands:
      for (const std::string& command : SplitCommands(options.commands)) {
        if (console.QuitRequested()) break;
        console.Execute(command);
      }
      break;
    case InputKind::Script: {
      const std::string script = ReadScript(options.script);
      if (options.replay) session.Frame().SetRecordReplay(true);
      std::istringstream lines(script);
      console.Run(lines);
      if (options.replay) console.CountErrors(CheckReplay(script, session, std::cout, std::cerr));
      break;
    }
    case InputKind::StandardInput: {
      if (isatty(STDIN_FILENO)) {
        std::cout << "zrkframe " << ZRKFRAME_VERSION << ", settings in " << session.Frame().SettingsFolder()
                  << ". Type 'help' for the commands.\n";
        std::setlocale(LC_CTYPE, "");
        TerminalLineInput terminal("zrkframe> ", SessionNameSource(session), HistoryPath(), std::cerr);
        console.Follow(terminal.InterruptDescriptor(), [&terminal] { terminal.CancelLine(); });
        console.Run(terminal);
        // At a terminal each error was seen as it came; the session itself ended well.
        return 0;
      }
      DescriptorLineInput piped(STDIN_FILENO, std::cout);
      console.Run(piped);
      break;
    }
  }
  return console.Errors() == 0 ? 0 : kExitErrors;
}

// What a command could not save is still in memory; this is its last chance before the frame
// drops it. Answers whether everything is saved.
bool SaveBeforeQuitting(HostSession& session) {
  Effect saved;
  try {
    saved = SaveUnsaved(session);
  } catch (const SessionError& error) {
    std::cerr << "zrkframe: not saved at quit: " << error.what() << '\n';
    return false;
  }
  for (const RepositoryEffect& repository : saved.repositories)
    if (repository.saveFailure)
      std::cerr << "zrkframe: not saved at quit: " << repository.filePath << ": " << *repository.saveFailure << '\n';
  return saved.Unsaved().empty();
}

}  // namespace

int main(int argc, char** argv) {
  // The module, the frame and the commands write to standard error while a command runs: a line
  // on standard output goes out as soon as it is whole, so that a terminal or pipe holding both
  // streams shows what happened in the order it happened.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  Options options;
  try {
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ConsoleError& error) {
    std::cerr << "zrkframe: " << error.what() << "\nTry 'zrkframe --help'.\n";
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
    // The tour shows the same thing every time and leaves the user's own settings alone.
    std::optional<zrksupport::TemporaryFolder> demoFolder;
    if (options.input == InputKind::Demo && !options.settingsFolder) {
      demoFolder.emplace("zrkframe-demo");
      if (demoFolder->Path().empty()) throw ConsoleError(demoFolder->Failure());
    }
    const std::string settingsFolder = demoFolder ? demoFolder->Path() : options.settingsFolder.value_or("");
    HostSession session(settingsFolder, options.followFiles);
    if (demoFolder) session.ShowSettingsFolderAs(kDemoSettingsPlaceholder);
    const int status = RunInput(options, session);
    return SaveBeforeQuitting(session) ? status : kExitErrors;
  } catch (const ConsoleError& error) {
    std::cerr << "zrkframe: " << error.what() << '\n';
    return kExitErrors;
  }
}
