#include "settings/RepositoryRegistry.h"

#include <map>
#include <new>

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
};

namespace {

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

const std::string& RepositoryRegistry::Folder() const { return impl_->folder; }

template <class Repository, class OpenRepositories>
Repository* RepositoryRegistry::Obtain(OpenRepositories& open, const char* name, const Kind& kind) {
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
  static constexpr Kind kSettings{"settings", "ZRKSettingRepository"};
  return Obtain<ZRKSettingRepository>(impl_->settings, name, kSettings);
}

ZRKSysPreferenceRepository* RepositoryRegistry::Preferences(const char* name) {
  static constexpr Kind kPreferences{"preferences", "ZRKSysPreferenceRepository"};
  return Obtain<ZRKSysPreferenceRepository>(impl_->preferences, name, kPreferences);
}

}  // namespace zrkframe
