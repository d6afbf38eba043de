// A script of console commands: one command a line, '#' starting a comment.
#pragma once

#include <cstddef>
#include <string>

namespace zrkframe::host {

// Far beyond any script a person or a recorded session writes.
inline constexpr std::size_t kScriptSizeLimit = 64u << 20;

// The script's whole text. Throws ConsoleError naming the path when it cannot be read, a folder
// included.
std::string ReadScript(const std::string& path);

}  // namespace zrkframe::host
