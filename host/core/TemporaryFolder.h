// A folder of its own under the system's temporary folder, removed with everything in it when
// the object goes.
#pragma once

#include <string>

namespace zrkframe::host {

class TemporaryFolder {
 public:
  // Throws ConsoleError when the folder cannot be made.
  explicit TemporaryFolder(const std::string& prefix);
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zrkframe::host
