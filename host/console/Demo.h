// The guided tour: steps of explanation and console commands, each command echoed after the
// prompt and run as if typed.
#pragma once

#include <ostream>

namespace zrkframe::host {

class Console;

// Answers the number of commands that gave an error (0 for a tour that ran as it should).
int RunDemo(Console& console, std::ostream& out);

}  // namespace zrkframe::host
