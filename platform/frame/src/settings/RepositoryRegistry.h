// The settings and preference repositories of one frame, by name; what the following of their
// folders (RepositoryFollowing) finds due, they read again. The frame creates one registry with its settings
// folder and destroys it at shutdown, after every header.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ZRKEventSubscriber;
class ZRKSettingRepository;
class ZRKSysPreferenceRepository;

namespace zrkframe {

struct RepositoryKind;

// What the frame hands on as ZRKFrame::FollowedChange and ZRKFrame::OpenedRepository; the
// repositories know nothing of the frame above them.
struct FollowedRepository {
  std::string repository;
  bool preferences = false;
  std::string filePath;
};
struct OpenedRepositoryName {
  std::string name;
  bool preferences = false;
};

class RepositoryRegistry {
 public:
  // Follows the files of its two folders from the start; each repository announces its changes
  // on changes, which outlives the registry.
  RepositoryRegistry(std::string settingsFolder, ZRKEventSubscriber* changes);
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
  // As ZRKFrame::OpenedRepositories.
  std::vector<OpenedRepositoryName> Opened() const;

  // As the frame's operations of the same names.
  int ChangeDescriptor() const;
  std::vector<FollowedRepository> ProcessPendingChanges();
  void SetFollowFiles(bool follow);

 private:
  struct Impl;
  template <class Repository, class Open>
  Repository* Obtain(Open& open, const char* name, const RepositoryKind& kind);
  // Obtain's work, which may throw std::bad_alloc.
  template <class Repository, class Open>
  Repository* OpenNew(Open& open, const char* name, const RepositoryKind& kind);

  std::unique_ptr<Impl> impl_;
};

}  // namespace zrkframe
