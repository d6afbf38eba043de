#include "settings/RepositoryRegistry.h"

#include <map>
#include <new>

#include "ZRKSysLog.h"
#include "settings/RepositoryStores.h"
#include "settings/store/RepositoryName.h"

namespace zrkframe {

struct RepositoryRegistry::Impl {
  std::string folder;
  std::map<std::string, ZRKSettingRepository*, std::less<>> settings;
  std::map<std::string, ZRKSysPreferenceRepository*, std::less<>> preferences;
};

struct RepositoryRegistry::Kind {
  const char* subfolder;
  const char* className;
  // Logged as it stands: there may be no memory to make a message.
  const char* outOfMemory;
};

namespace {

template <class OpenRepositories>
void SaveEach(OpenRepositories& open, std::vector<std::string>* failures) {
  for (auto& [name, repository] : open) {
    if (repository->HasUnsavedChanges() && FAILED(repository->SaveRepository(nullptr))) {
      failures->push_back(repository->GetFilePath() + ": " + repository->LastSaveFailure());
    }
  }
}

template <class OpenRepositories>
void ReleaseAll(OpenRepositories& open) {
  for (auto& [name, repository] : open) repository->Release();
  open.clear();
}

}  // namespace

RepositoryRegistry::RepositoryRegistry(std::string settingsFolder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(settingsFolder);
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

template <class Repository, class OpenRepositories>
Repository* RepositoryRegistry::Obtain(OpenRepositories& open, const char* name, const Kind& kind) {
  try {
    return Open<Repository>(open, name, kind);
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kind.outOfMemory);
    return nullptr;
  }
}

template <class Repository, class OpenRepositories>
Repository* RepositoryRegistry::Open(OpenRepositories& open, const char* name, const Kind& kind) {
  if (name == nullptr) {
    LogRepositoryError(kind.className, "no repository name given");
    return nullptr;
  }
  if (const auto found = open.find(name); found != open.end()) return found->second;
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
  const std::string folder = impl_->folder + "/" + kind.subfolder;
  const char* className = kind.className;
  auto store = SettingsStore::Open(RepositoryFilePath(folder, name), [className](const std::string& message) {
    LogRepositoryError(className, message);
  });
  if (!store) return nullptr;
  auto* state =
      new (std::nothrow) typename Repository::Store(ZRKString(name), folder, className, std::move(store));
  Repository* repository = state ? new Repository(state) : nullptr;
  if (repository == nullptr) {
    delete state;
    LogRepositoryError(className, "out of memory for the repository " + std::string(name));
    return nullptr;
  }
  open.emplace(name, repository);
  return repository;
}

ZRKSettingRepository* RepositoryRegistry::Settings(const char* name) {
  static constexpr Kind kSettings{"settings", "ZRKSettingRepository",
                                  "ZRKSettingRepository: out of memory for a repository\n"};
  return Obtain<ZRKSettingRepository>(impl_->settings, name, kSettings);
}

ZRKSysPreferenceRepository* RepositoryRegistry::Preferences(const char* name) {
  static constexpr Kind kPreferences{"preferences", "ZRKSysPreferenceRepository",
                                     "ZRKSysPreferenceRepository: out of memory for a repository\n"};
  return Obtain<ZRKSysPreferenceRepository>(impl_->preferences, name, kPreferences);
}

}  // namespace zrkframe
