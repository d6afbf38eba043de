// A folder of its own for a run of a host, a test or a benchmark, removed with everything in it
// when the object goes.
#pragma once

#include <string>

namespace zrksupport {

class TemporaryFolder {
 public:
  enum class Medium {
    Disk,    // TMPDIR, else /tmp: where a user's settings would live
    Memory,  // /dev/shm where it exists, so that fsync costs nothing and CPU work shows
  };

  // The folder is named <prefix>-XXXXXX.
  explicit TemporaryFolder(const std::string& prefix = "zrktolvane", Medium medium = Medium::Disk);
  explicit TemporaryFolder(Medium medium) : TemporaryFolder("zrktolvane", medium) {}
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  // Gives every folder below it its write permission back first, so that a test that made one
  // read-only leaves nothing behind.
  ~TemporaryFolder();

  // Empty when no folder could be made; Failure() then says why.
  const std::string& Path() const { return path_; }
  const std::string& Failure() const { return failure_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string failure_;
};

}  // namespace zrksupport
