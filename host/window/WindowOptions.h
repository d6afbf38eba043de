// The command line of zrkframe-window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zrkframe::window {

struct WindowOptions {
  std::optional<std::string> settingsFolder;  // --settings DIR
  std::string script;                         // --script FILE
  std::string screenshot;                     // --screenshot PNG
  std::string menuObject;                     // --menu OBJECT
  std::string pressedHeader;                  // --press ID
  bool help = false;
};

// Throws std::invalid_argument naming the first thing that is wrong.
WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments);

const char* WindowUsageText();

}  // namespace zrkframe::window
