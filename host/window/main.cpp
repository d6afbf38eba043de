// zrkframe-window: the application frame as a desktop window. It sets up the same session as
// zrkframe, shows the annotation browser's headers as toolbar buttons and contextual menus, and
// can render itself to a PNG without a display.
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppIdentity.h"
#include "DesktopShell.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "Screenshot.h"
#include "Script.h"
#include "SessionError.h"
#include "WindowOptions.h"
#include "WindowTexts.h"

namespace {

using namespace zrkframe;

constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;
constexpr const char* kNoDisplay =
    "zrkframe-window: cannot open a display; set QT_QPA_PLATFORM=offscreen to run without one\n";

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// What Qt says while it looks for its platform is held back: when no platform can be opened, the
// user reads one line that tells what to do, not the plug-in's story.
std::vector<QString>& HeldMessages() {
  static std::vector<QString> held;
  return held;
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::cerr << kNoDisplay << std::flush;
    _exit(kExitUsage);
  }
  HeldMessages().push_back(message);
}

// What the offscreen platform says about what it cannot do (raise a window, grab the keyboard)
// and about a missing runtime folder says nothing about the picture.
bool IsOffscreenNoise(const QString& message) {
  return message.startsWith(QStringLiteral("This plugin does not support")) ||
         message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsOffscreenNoise(message)) return;
  qInstallMessageHandler(nullptr);
  qt_message_output(type, context, message);
  qInstallMessageHandler(DropOffscreenNoise);
}

int RunScript(window::MainWindow& mainWindow, const std::string& path) {
  std::istringstream script(host::ReadScript(path));
  std::string line;
  int errors = 0;
  while (std::getline(script, line)) {
    // The script's comments explain it to its reader; the console dock shows its commands.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    if (!mainWindow.RunScriptLine(QString::fromStdString(line))) ++errors;
    if (mainWindow.QuitRequested()) break;
  }
  mainWindow.ShowChanges();
  return errors;
}

// What a command could not save is still in memory; this is its last chance before the frame
// drops it. Says which could not be saved, in a dialog too when the user saw the window, and
// answers whether everything is saved.
bool SaveBeforeQuitting(window::MainWindow& mainWindow, bool shown) {
  const QStringList failures = mainWindow.SaveBeforeQuitting();
  for (const QString& failure : failures)
    std::cerr << "zrkframe-window: not saved at quit: " << failure.toStdString() << '\n';
  if (!failures.isEmpty() && shown) {
    QMessageBox::warning(nullptr, window::WindowText("Quit.Title", "Not saved"),
                         window::WindowText("Quit.Failures", "These settings could not be saved:\n/p1",
                                            failures.join(QLatin1Char('\n'))));
  }
  return failures.isEmpty();
}

int RunWindow(const window::WindowOptions& options, window::MainWindow& mainWindow,
              QApplication& application) {
  const int scriptErrors = options.script.empty() ? 0 : RunScript(mainWindow, options.script);
  const int exitStatus = scriptErrors == 0 ? 0 : kExitErrors;
  // A script that quits leaves the window unshown, as quitting in the console dock closes it; a
  // screenshot asked for on the command line is still taken.
  if (mainWindow.QuitRequested() && options.screenshot.empty()) return exitStatus;
  if (!options.screenshot.empty()) {
    const window::ScreenshotScene scene{
        QString::fromStdString(options.pressedHeader), QString::fromStdString(options.menuObject),
        QString::fromStdString(options.raisedDock), QString::fromStdString(options.paletteQuery)};
    const QString error =
        window::SaveScreenshot(mainWindow, QString::fromStdString(options.screenshot), scene);
    if (!error.isEmpty()) {
      std::cerr << "zrkframe-window: " << error.toStdString() << '\n';
      return kExitErrors;
    }
    return exitStatus;
  }
  mainWindow.show();
  application.exec();
  return exitStatus;
}

bool Asks(const std::vector<std::string>& arguments, const char* option) {
  return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

int Run(const window::WindowOptions& options, QApplication& application) {
  host::HostSession session(options.settingsFolder.value_or(""));
  window::MainWindow mainWindow(session);
  // A screenshot shows the window as it always opens, not as a user last left it.
  if (options.screenshot.empty()) mainWindow.Desktop().Remember();
  const int exitStatus = RunWindow(options, mainWindow, application);
  const bool shown = options.screenshot.empty() && !mainWindow.QuitRequested();
  return SaveBeforeQuitting(mainWindow, shown) ? exitStatus : kExitErrors;
}

}  // namespace

int main(int argc, char** argv) {
  // The module and the commands it starts print on standard output: whole lines go out at once.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  // What needs no display is answered before one is looked for.
  const std::vector<std::string> given(argv + 1, argv + argc);
  if (Asks(given, "--help") || Asks(given, "-h")) {
    std::cout << window::WindowUsageText();
    return 0;
  }
  if (Asks(given, "--version")) {
    std::cout << window::kApplicationName << ' ' << ZRKFRAME_VERSION << "\nQt " << qVersion() << '\n';
    return 0;
  }
  const bool screenshot = Asks(given, "--screenshot");
  if (screenshot) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  } else if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    std::cerr << kNoDisplay;
    return kExitUsage;
  }

  qInstallMessageHandler(HoldStartupMessage);
  // Qt takes its own options (-style, -reverse ...) out of the arguments; the rest are ours.
  QApplication application(argc, argv);
  window::WindowOptions options;
  try {
    options = window::ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "zrkframe-window: " << error.what() << "\nTry 'zrkframe-window --help'.\n";
    return kExitUsage;
  }
  qInstallMessageHandler(screenshot ? DropOffscreenNoise : nullptr);
  for (const QString& message : HeldMessages())
    if (!screenshot || !IsOffscreenNoise(message)) qWarning("%s", qUtf8Printable(message));
  window::SetApplicationIdentity();
  window::InstallQtTranslations(window::MessageLocale());
  try {
    return Run(options, application);
  } catch (const host::SessionError& error) {
    std::cerr << "zrkframe-window: " << error.what() << '\n';
    return kExitErrors;
  }
}
