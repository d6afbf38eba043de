// Tells which files of a few folders may have been changed by another process, through one
// descriptor that becomes readable when there is news, so that a host waits for it in its own
// event loop and no thread is needed. Each platform brings its own; MakeFolderWatcher gives the
// one of this platform.
//
// A folder is followed by its path: when it is removed, or does not exist yet, the watcher waits
// for it to be made and then follows the new folder, and tells that any of its files may have
// changed meanwhile.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zrkframe {

struct FolderChange {
  std::size_t folder = 0;  // the number Follow answered
  std::string file;        // the name of the file in the folder; empty when everyFile
  bool everyFile = false;  // any file of the folder may have changed
};

class FolderWatcher {
 public:
  virtual ~FolderWatcher() = default;

  // Starts following folder; answers the number its changes carry.
  virtual std::size_t Follow(const std::string& folder) = 0;
  // Readable while TakeChanges has something to answer.
  virtual int Descriptor() const = 0;
  // What happened since the last call, without waiting. The same file may come more than once.
  virtual std::vector<FolderChange> TakeChanges() = 0;
};

// report hears, as one line, of a folder that cannot be followed (and so is not). Null, with
// *error saying why, when the platform cannot follow folders now.
std::unique_ptr<FolderWatcher> MakeFolderWatcher(std::function<void(const std::string&)> report,
                                                 std::string* error);

}  // namespace zrkframe
