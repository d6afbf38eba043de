/*
 * Makes a uniquely named folder with mkdtemp and deletes it with its contents in the destructor.
 */
#include "TemporaryFolder.h"

#include "ConsoleError.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace zrkframe::host {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  std::string pattern = (error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX");
  // mkdtemp writes the final name over the X's, so it gets a writable, terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) {
    throw ConsoleError("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
  }
  path_ = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
  // Removal errors are dropped, because an exception leaving a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zrkframe::host
