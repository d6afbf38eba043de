// The settings and preference repositories of one frame, by name. The frame creates one registry
// with its settings folder and destroys it at shutdown, after every header.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ZRKSettingRepository;
class ZRKSysPreferenceRepository;

namespace zrkframe {

class RepositoryRegistry {
 public:
  explicit RepositoryRegistry(std::string settingsFolder);
  RepositoryRegistry(const RepositoryRegistry&) = delete;
  RepositoryRegistry& operator=(const RepositoryRegistry&) = delete;
  // Destroys every repository; unsaved changes are dropped.
  ~RepositoryRegistry();

  // One object per name for the life of the registry; null, logged, for an invalid name, no
  // folder, or no memory.
  ZRKSettingRepository* Settings(const char* name);
  ZRKSysPreferenceRepository* Preferences(const char* name);

  // Saves every repository with unsaved changes; answers "<file>: <reason>" for each one that
  // could not be saved.
  std::vector<std::string> SaveUnsaved();

  const std::string& Folder() const;

 private:
  struct Impl;
  struct Kind;
  template <class Repository, class OpenRepositories>
  Repository* Obtain(OpenRepositories& open, const char* name, const Kind& kind);
  template <class Repository, class OpenRepositories>
  Repository* Open(OpenRepositories& open, const char* name, const Kind& kind);

  std::unique_ptr<Impl> impl_;
};

}  // namespace zrkframe
