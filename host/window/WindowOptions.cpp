/*
 * Reads the arguments in one pass, storing each value in the field its option selects, then checks
 * the options that depend on each other. The first problem throws, so a caller gets either
 * complete options or none. The usage text is separate and has to be kept in step with the parser
 * by hand.
 */
#include "WindowOptions.h"

#include <stdexcept>

namespace zrkframe::window {

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments) {
  WindowOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after help, so a wrong argument later on still throws.
      options.help = true;
      continue;
    }
    // Only the branch that matches is evaluated, so settingsFolder stays without a value unless
    // --settings is given. An option given twice keeps its last value.
    std::string* value = argument == "--settings"     ? &options.settingsFolder.emplace()
                         : argument == "--script"     ? &options.script
                         : argument == "--screenshot" ? &options.screenshot
                         : argument == "--menu"       ? &options.menuObject
                         : argument == "--press"      ? &options.pressedHeader
                                                      : nullptr;
    // Whole arguments are compared, so "--settings=DIR" ends here too, as does a bare word.
    if (!value) throw std::invalid_argument("unknown argument '" + argument + "'");
    // Empty values are refused, which lets an empty field mean "not given" in the checks below.
    if (i + 1 == arguments.size() || arguments[i + 1].empty())
      throw std::invalid_argument("'" + argument + "' needs a value");
    *value = arguments[++i];
  }
  // Checked after the loop so that order does not matter: "--menu X --screenshot Y" is accepted.
  if (options.screenshot.empty()) {
    if (!options.menuObject.empty()) throw std::invalid_argument("'--menu' goes with '--screenshot'");
    if (!options.pressedHeader.empty()) throw std::invalid_argument("'--press' goes with '--screenshot'");
  }
  return options;
}

const char* WindowUsageText() {
  return "Usage: zrkframe-window [--settings DIR] [--script FILE]\n"
         "                       [--screenshot PNG [--press ID] [--menu OBJECT]]\n"
         "\n"
         "The annotation browser's headers as a desktop window (Qt), over the same frame, module,\n"
         "sample part and settings as zrkframe.\n"
         "\n"
         "  --settings DIR     the settings folder (else ZRK_SETTINGS_DIR, else the XDG config folder)\n"
         "  --script FILE      console commands to run first, one a line, as typed in the console dock\n"
         "  --screenshot PNG   render the window without a display to PNG and exit\n"
         "  --press ID         with --screenshot: press the toolbar button of header ID first\n"
         "  --menu OBJECT      with --screenshot: open OBJECT's contextual menu first, as a right click\n"
         "  --help             this text\n"
         "\n"
         "Exit status: 0 done, 1 a command of the script or the screenshot failed, 2 a bad command\n"
         "line or no display (QT_QPA_PLATFORM=offscreen runs without one).\n";
}

}  // namespace zrkframe::window
