// The following of the files of a frame's two repository folders, one of settings and one of
// preferences: which repository files another process may have replaced since the last look, by
// repository name. The registry asks its open repositories of those names to read their files
// again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zrkframe {

class FolderWatcher;

struct DueRepositories {
  bool preferences = false;
  // Empty: every repository of the folder.
  std::string name;
};

class RepositoryFollowing {
 public:
  // Follows the two folders once started; empty ones, there being no settings folder, never.
  RepositoryFollowing(std::string settingsFolder, std::string preferencesFolder);
  RepositoryFollowing(const RepositoryFollowing&) = delete;
  RepositoryFollowing& operator=(const RepositoryFollowing&) = delete;
  ~RepositoryFollowing();

  // Nothing when on already or there is no folder; logged when the platform cannot follow.
  void Start();
  void Stop();
  bool IsOn() const { return watcher_ != nullptr; }
  // Readable while TakeDue has something to answer; -1 when off.
  int Descriptor() const;
  // What may have changed since the last call, without waiting; the same name may come twice.
  std::vector<DueRepositories> TakeDue();

 private:
  std::string settingsFolder_;
  std::string preferencesFolder_;
  std::unique_ptr<FolderWatcher> watcher_;
  // The number of the preferences folder in the watcher.
  std::size_t preferencesNumber_ = 0;
};

}  // namespace zrkframe
