// A script of console commands: one command a line, '#' starting a comment.
#pragma once

#include <string>

namespace zrkframe::host {

// The script's whole text. Throws ConsoleError naming the path when it cannot be read, a folder
// included.
std::string ReadScript(const std::string& path);

}  // namespace zrkframe::host
