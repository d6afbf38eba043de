#include "Script.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "ConsoleError.h"
#include "PlainFile.h"

namespace zrkframe::host {

std::string ReadScript(const std::string& path) {
  std::error_code ignored;
  // A folder opens as a stream that reads as empty: it would run nothing and say nothing.
  if (std::filesystem::is_directory(path, ignored))
    throw ConsoleError("cannot read the script '" + path + "': it is a folder");
  // A link or a pipe is followed and read, since the user named it to be run (a shell's
  // process substitution is one); only its size is bounded.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ConsoleError("cannot read the script '" + path + "'");
  std::string text;
  std::string problem;
  const bool read = ReadAtMost(fd, kScriptSizeLimit, &text, &problem);
  close(fd);
  if (!read) throw ConsoleError("cannot read the script '" + path + "': " + problem);
  return text;
}

}  // namespace zrkframe::host
