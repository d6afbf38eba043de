#include "settings/RepositoryRegistry.h"

#include <map>
#include <new>
#include <set>
#include <utility>

#include "ZRKSysLog.h"
#include "settings/RepositoryFollowing.h"
#include "settings/RepositoryStores.h"
#include "settings/store/RepositoryName.h"

namespace zrkframe {

namespace {

template <class Repository>
struct OpenRepository {
  Repository* repository;
  RepositoryCore* core;  // the repository's own state
};

template <class Repository>
using OpenRepositories = std::map<std::string, OpenRepository<Repository>, std::less<>>;

template <class Open>
void SaveEach(Open& open, std::vector<std::string>* failures) {
  for (auto& [name, opened] : open) {
    auto* repository = opened.repository;
    if (repository->HasUnsavedChanges() && FAILED(repository->SaveRepository(nullptr))) {
      failures->push_back(repository->GetFilePath() + ": " + repository->LastSaveFailure());
    }
  }
}

template <class Open>
void ReleaseAll(Open& open) {
  for (auto& [name, opened] : open) opened.repository->Release();
  open.clear();
}

// Logged as it stands: there may be no memory to make a message.
constexpr const char* kFollowOutOfMemory = "out of memory while following the settings files\n";

}  // namespace

struct RepositoryKind {
  const char* subfolder;
  const char* className;
  // Logged as it stands: there may be no memory to make a message.
  const char* outOfMemory;
};

namespace {

constexpr RepositoryKind kSettings{"settings", "ZRKSettingRepository",
                                   "ZRKSettingRepository: out of memory for a repository\n"};
constexpr RepositoryKind kPreferences{"preferences", "ZRKSysPreferenceRepository",
                                      "ZRKSysPreferenceRepository: out of memory for a repository\n"};

// The folder of the repositories of kind; empty when there is no settings folder.
std::string KindFolder(const std::string& settingsFolder, const RepositoryKind& kind) {
  return settingsFolder.empty() ? std::string() : settingsFolder + "/" + kind.subfolder;
}

}  // namespace

struct RepositoryRegistry::Impl {
  explicit Impl(std::string settingsFolder)
      : folder(std::move(settingsFolder)),
        following(KindFolder(folder, kSettings), KindFolder(folder, kPreferences)) {}

  std::string folder;
  ZRKEventSubscriber* changes = nullptr;
  OpenRepositories<ZRKSettingRepository> settings;
  OpenRepositories<ZRKSysPreferenceRepository> preferences;
  RepositoryFollowing following;

  std::vector<FollowedRepository> ProcessPendingChanges();
  // The repositories that due names, each once in chosen.
  template <class Repository>
  static void Collect(const OpenRepositories<Repository>& open, const DueRepositories& due,
                      std::vector<std::pair<RepositoryCore*, bool>>& chosen, std::set<RepositoryCore*>& seen);
};

template <class Repository>
void RepositoryRegistry::Impl::Collect(const OpenRepositories<Repository>& open, const DueRepositories& due,
                                       std::vector<std::pair<RepositoryCore*, bool>>& chosen,
                                       std::set<RepositoryCore*>& seen) {
  const auto add = [&](RepositoryCore* core) {
    if (seen.insert(core).second) chosen.emplace_back(core, due.preferences);
  };
  if (due.name.empty()) {
    for (const auto& [name, opened] : open) add(opened.core);
  } else if (const auto found = open.find(due.name); found != open.end()) {
    add(found->second.core);
  }
}

std::vector<FollowedRepository> RepositoryRegistry::Impl::ProcessPendingChanges() {
  std::vector<std::pair<RepositoryCore*, bool>> chosen;
  std::set<RepositoryCore*> seen;
  for (const DueRepositories& due : following.TakeDue()) {
    if (due.preferences) {
      Collect(preferences, due, chosen, seen);
    } else {
      Collect(settings, due, chosen, seen);
    }
  }
  // The modification events run code of every subscriber, which may open more repositories: the
  // ones due were all chosen before the first of them.
  std::vector<FollowedRepository> followed;
  for (const auto& [core, isPreference] : chosen) {
    if (core->Follow()) followed.push_back({core->Name().str(), isPreference, core->FilePath()});
  }
  return followed;
}

RepositoryRegistry::RepositoryRegistry(std::string settingsFolder, ZRKEventSubscriber* changes)
    : impl_(std::make_unique<Impl>(std::move(settingsFolder))) {
  impl_->changes = changes;
  try {
    impl_->following.Start();
  } catch (const std::bad_alloc&) {
    impl_->following.Stop();
    ZRKSysLogError(kFollowOutOfMemory);
  }
}

RepositoryRegistry::~RepositoryRegistry() {
  ReleaseAll(impl_->settings);
  ReleaseAll(impl_->preferences);
}

std::vector<std::string> RepositoryRegistry::SaveUnsaved() {
  std::vector<std::string> failures;
  SaveEach(impl_->settings, &failures);
  SaveEach(impl_->preferences, &failures);
  return failures;
}

const std::string& RepositoryRegistry::Folder() const { return impl_->folder; }

template <class Repository, class Open>
Repository* RepositoryRegistry::Obtain(Open& open, const char* name, const RepositoryKind& kind) {
  try {
    return OpenNew<Repository>(open, name, kind);
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kind.outOfMemory);
    return nullptr;
  }
}

template <class Repository, class Open>
Repository* RepositoryRegistry::OpenNew(Open& open, const char* name, const RepositoryKind& kind) {
  if (name == nullptr) {
    LogRepositoryError(kind.className, "no repository name given");
    return nullptr;
  }
  if (const auto found = open.find(name); found != open.end()) return found->second.repository;
  if (!IsValidRepositoryName(name)) {
    LogRepositoryError(kind.className,
                       "invalid repository name " + DescribeRepositoryName(name) +
                           ": 1 to 128 letters, digits, '_', '-' or '.', not starting with '.'");
    return nullptr;
  }
  if (impl_->folder.empty()) {
    LogRepositoryError(kind.className, "no settings folder for the repository " + std::string(name));
    return nullptr;
  }
  const std::string folder = KindFolder(impl_->folder, kind);
  const char* className = kind.className;
  auto store = SettingsStore::Open(RepositoryFilePath(folder, name), [className](const std::string& message) {
    LogRepositoryError(className, message);
  });
  if (!store) return nullptr;
  auto* state =
      new (std::nothrow) typename Repository::Store(ZRKString(name), folder, className, std::move(store));
  Repository* repository = state ? state->NewRepository() : nullptr;
  if (repository == nullptr) {
    delete state;
    LogRepositoryError(className, "out of memory for the repository " + std::string(name));
    return nullptr;
  }
  state->AnnounceOn(impl_->changes, &kind == &kPreferences);
  open.emplace(name, OpenRepository<Repository>{repository, state});
  return repository;
}

ZRKSettingRepository* RepositoryRegistry::Settings(const char* name) {
  return Obtain<ZRKSettingRepository>(impl_->settings, name, kSettings);
}

ZRKSysPreferenceRepository* RepositoryRegistry::Preferences(const char* name) {
  return Obtain<ZRKSysPreferenceRepository>(impl_->preferences, name, kPreferences);
}

int RepositoryRegistry::ChangeDescriptor() const { return impl_->following.Descriptor(); }

std::vector<FollowedRepository> RepositoryRegistry::ProcessPendingChanges() {
  try {
    return impl_->ProcessPendingChanges();
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kFollowOutOfMemory);
    return {};
  }
}

void RepositoryRegistry::SetFollowFiles(bool follow) {
  if (!follow) {
    impl_->following.Stop();
    return;
  }
  if (impl_->following.IsOn()) return;
  try {
    impl_->following.Start();
    std::vector<RepositoryCore*> all;
    for (const auto& [name, opened] : impl_->settings) all.push_back(opened.core);
    for (const auto& [name, opened] : impl_->preferences) all.push_back(opened.core);
    for (RepositoryCore* core : all) core->Follow();
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kFollowOutOfMemory);
  }
}

std::vector<OpenedRepositoryName> RepositoryRegistry::Opened() const {
  std::vector<OpenedRepositoryName> opened;
  for (const auto& entry : impl_->settings) opened.push_back({entry.first, false});
  for (const auto& entry : impl_->preferences) opened.push_back({entry.first, true});
  return opened;
}

}  // namespace zrkframe
