#include "Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConsoleError.h"

namespace zrkframe::host {

std::string ReadScript(const std::string& path) {
  std::error_code ignored;
  // A folder opens as a stream that reads as empty: it would run nothing and say nothing.
  if (std::filesystem::is_directory(path, ignored))
    throw ConsoleError("cannot read the script '" + path + "': it is a folder");
  std::ifstream script(path, std::ios::binary);
  if (!script) throw ConsoleError("cannot read the script '" + path + "'");
  std::ostringstream text;
  text << script.rdbuf();
  if (script.bad()) throw ConsoleError("cannot read the script '" + path + "'");
  return text.str();
}

}  // namespace zrkframe::host
