/*
 * Keeps the open setting and preference repositories of a frame in two maps by name, and brings
 * them up to date when other processes replace their files. A request for a name goes through
 * Obtain to OpenNew, which answers the object already in the map or opens a store, builds the
 * repository around it and records both. Following runs the other way: the folder watcher reports
 * changes, Collect turns them into the open repositories they concern, and each of those follows
 * its file. Running out of memory while opening or following is logged here and does not reach the
 * caller as an exception.
 */
#include "settings/RepositoryRegistry.h"

#include <map>
#include <new>
#include <set>
#include <string_view>

#include "ZRKSysLog.h"
#include "settings/RepositoryStores.h"
#include "settings/follow/FolderWatcher.h"
#include "settings/store/RepositoryName.h"

namespace zrkframe {

namespace {

// The registry calls the public object for saving and releasing, and the core for following. The
// repository deletes its core when it is destroyed, so neither pointer may be used after the
// release.
template <class Repository>
struct OpenRepository {
  Repository* repository;
  RepositoryCore* core;  // the repository's own state
};

// std::less<> lets find take a string_view or a C string without building a std::string first.
template <class Repository>
using OpenRepositories = std::map<std::string, OpenRepository<Repository>, std::less<>>;

// A repository that fails to save does not stop the others; its reason is taken at once, before
// another save is tried.
template <class Open>
void SaveEach(Open& open, std::vector<std::string>* failures) {
  for (auto& [name, opened] : open) {
    auto* repository = opened.repository;
    if (repository->HasUnsavedChanges() && FAILED(repository->SaveRepository(nullptr))) {
      failures->push_back(repository->GetFilePath() + ": " + repository->LastSaveFailure());
    }
  }
}

// Gives up the registry's own reference to each repository. The map is cleared in the same step,
// so no released pointer can be found in it.
template <class Open>
void ReleaseAll(Open& open) {
  for (auto& [name, opened] : open) opened.repository->Release();
  open.clear();
}

constexpr std::string_view kFileSuffix = ".zrkset";

// Logged as it stands: there may be no memory to make a message.
constexpr const char* kFollowOutOfMemory = "out of memory while following the settings files\n";

}  // namespace

// What differs between the two sorts of repository while one is opened. OpenNew tells them apart
// by the address of this object, so it must be passed by reference and not copied.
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

}  // namespace

struct RepositoryRegistry::Impl {
  std::string folder;
  // Borrowed from the creator of the registry and handed to every repository that is opened.
  ZRKEventSubscriber* changes = nullptr;
  OpenRepositories<ZRKSettingRepository> settings;
  OpenRepositories<ZRKSysPreferenceRepository> preferences;
  // Null while following is off; StartFollowing, ChangeDescriptor and ProcessPendingChanges all go
  // by that.
  std::unique_ptr<FolderWatcher> watcher;
  // Repositories that followed their file since the replaced files were let go.
  std::vector<RepositoryCore*> followed;
  // The numbers of the two folders in the watcher.
  std::size_t settingsFolder = 0;
  std::size_t preferencesFolder = 0;

  void StartFollowing();
  std::vector<FollowedRepository> ProcessPendingChanges();
  // The repositories that change may concern, each once in due.
  template <class Repository>
  static void Collect(const OpenRepositories<Repository>& open, const FolderChange& change,
                      std::vector<std::pair<RepositoryCore*, bool>>& due, std::set<RepositoryCore*>& seen,
                      bool preferences);
};

// Does nothing when already on, so a second call cannot replace a running watcher. Without a
// watcher the repositories still open and save.
void RepositoryRegistry::Impl::StartFollowing() {
  if (watcher || folder.empty()) return;
  std::string error;
  watcher = MakeFolderWatcher([](const std::string& message) { ZRKSysLogError((message + "\n").c_str()); }, &error);
  if (!watcher) {
    ZRKSysLogError((error + "; what other processes save shows only after this process saves\n").c_str());
    return;
  }
  // The numbers answered here are what ProcessPendingChanges compares with the folder of each
  // change.
  settingsFolder = watcher->Follow(folder + "/" + kSettings.subfolder);
  preferencesFolder = watcher->Follow(folder + "/" + kPreferences.subfolder);
}

// Adds to due the open repositories a single change concerns. The set seen is shared by all
// changes of one round, so a file reported twice is read once, at the place of its first report.
template <class Repository>
void RepositoryRegistry::Impl::Collect(const OpenRepositories<Repository>& open, const FolderChange& change,
                                       std::vector<std::pair<RepositoryCore*, bool>>& due,
                                       std::set<RepositoryCore*>& seen, bool preferences) {
  const auto add = [&](RepositoryCore* core) {
    if (seen.insert(core).second) due.emplace_back(core, preferences);
  };
  // The change names no single file, so each open repository of the folder has to look at its own.
  if (change.everyFile) {
    for (const auto& [name, opened] : open) add(opened.core);
    return;
  }
  // Only the names of open repositories are looked up; no other file of the folder is read.
  const std::string_view file = change.file;
  if (!file.ends_with(kFileSuffix)) return;
  // The name is the file name without its suffix: "view.zrkset" has 11 characters, the suffix 7,
  // so the first 4, "view", are looked up. A file no repository is open for is passed over.
  const auto found = open.find(file.substr(0, file.size() - kFileSuffix.size()));
  if (found != open.end()) add(found->second.core);
}

// Works in two passes: first every change is taken and turned into a list of cores, then each core
// follows its file. The answer names only those whose Follow returned true. The pointers in due
// hold through the second pass because repositories are released only when the registry is
// destroyed.
std::vector<FollowedRepository> RepositoryRegistry::Impl::ProcessPendingChanges() {
  std::vector<FollowedRepository> followed;
  if (!watcher) return followed;
  std::vector<std::pair<RepositoryCore*, bool>> due;
  std::set<RepositoryCore*> seen;
  for (const FolderChange& change : watcher->TakeChanges()) {
    if (change.folder == preferencesFolder) {
      Collect(preferences, change, due, seen, true);
    } else {
      Collect(settings, change, due, seen, false);
    }
  }
  // The modification events run code of every subscriber, which may open more repositories: the
  // ones due were all chosen before the first of them.
  for (const auto& [core, isPreference] : due) {
    // Recorded before Follow runs, so that a core whose following is broken off by an exception is
    // still let go of later. The member is meant here; the local vector of the same name is the
    // answer.
    this->followed.push_back(core);
    if (core->Follow()) followed.push_back({core->Name().str(), isPreference, core->FilePath()});
  }
  return followed;
}

RepositoryRegistry::RepositoryRegistry(std::string settingsFolder, ZRKEventSubscriber* changes)
    : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(settingsFolder);
  impl_->changes = changes;
  // Following is an extra: when memory runs out here the frame still gets a working registry. The
  // watcher may already exist with only one folder followed, so it is dropped and following is
  // plainly off.
  try {
    impl_->StartFollowing();
  } catch (const std::bad_alloc&) {
    impl_->watcher.reset();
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

// Turns a std::bad_alloc from anywhere in OpenNew into a logged null, so callers have one failure
// to check for.
template <class Repository, class Open>
Repository* RepositoryRegistry::Obtain(Open& open, const char* name, const RepositoryKind& kind) {
  try {
    return OpenNew<Repository>(open, name, kind);
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kind.outOfMemory);
    return nullptr;
  }
}

// The checks run from cheap to costly, and nothing is recorded until the repository is complete; a
// failed opening leaves no entry and a later call with the same name tries again.
template <class Repository, class Open>
Repository* RepositoryRegistry::OpenNew(Open& open, const char* name, const RepositoryKind& kind) {
  if (name == nullptr) {
    LogRepositoryError(kind.className, "no repository name given");
    return nullptr;
  }
  // Looked up before the name is checked: only valid names get into the map, so a hit needs no
  // check. The pointer is answered without adding a reference.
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
  const std::string folder = impl_->folder + "/" + kind.subfolder;
  const char* className = kind.className;
  // The callback captures the class name as a pointer; it points to a string literal, so it stays
  // good however long the store keeps the callback.
  auto store = SettingsStore::Open(RepositoryFilePath(folder, name), [className](const std::string& message) {
    LogRepositoryError(className, message);
  });
  if (!store) return nullptr;
  // Memory can run out in two ways here: as a null pointer, handled below, or as an exception from
  // an argument, handled in Obtain.
  auto* state =
      new (std::nothrow) typename Repository::Store(ZRKString(name), folder, className, std::move(store));
  Repository* repository = state ? state->NewRepository() : nullptr;
  // Without a repository nobody has taken the state over, so it is deleted here; deleting null
  // does nothing.
  if (repository == nullptr) {
    delete state;
    LogRepositoryError(className, "out of memory for the repository " + std::string(name));
    return nullptr;
  }
  // Compares addresses, not contents: true only when Preferences passed kPreferences itself.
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

int RepositoryRegistry::ChangeDescriptor() const { return impl_->watcher ? impl_->watcher->Descriptor() : -1; }

// An empty answer can mean that nothing changed, that following is off, or that memory ran out;
// only the last is logged here.
std::vector<FollowedRepository> RepositoryRegistry::ProcessPendingChanges() {
  try {
    return impl_->ProcessPendingChanges();
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kFollowOutOfMemory);
    return {};
  }
}

// The second half of following: cores collect in the list during ProcessPendingChanges and
// SetFollowFiles until this call. A core that followed in several rounds is in the list several
// times.
void RepositoryRegistry::LetGoOfReplacedFiles() {
  for (RepositoryCore* core : impl_->followed) core->LetGoOfReplacedFile();
  impl_->followed.clear();
}

// Turning following off only drops the watcher; the open repositories keep what they hold. Turning
// it on when it is on already does nothing.
void RepositoryRegistry::SetFollowFiles(bool follow) {
  if (!follow) {
    impl_->watcher.reset();
    return;
  }
  if (impl_->watcher) return;
  try {
    // The watcher starts before the files are looked at, so a file replaced during the pass below
    // is still reported. The pass itself is for what was replaced while nobody was watching.
    impl_->StartFollowing();
    // Gathered first, because Follow may run subscribers' code that opens more repositories and so
    // changes the maps.
    std::vector<RepositoryCore*> all;
    for (const auto& [name, opened] : impl_->settings) all.push_back(opened.core);
    for (const auto& [name, opened] : impl_->preferences) all.push_back(opened.core);
    for (RepositoryCore* core : all) {
      impl_->followed.push_back(core);
      core->Follow();
    }
  } catch (const std::bad_alloc&) {
    ZRKSysLogError(kFollowOutOfMemory);
  }
}

// Settings come first, then preferences, each in name order, as the maps are sorted. One name can
// appear once in each group.
std::vector<OpenedRepositoryName> RepositoryRegistry::Opened() const {
  std::vector<OpenedRepositoryName> opened;
  for (const auto& entry : impl_->settings) opened.push_back({entry.first, false});
  for (const auto& entry : impl_->preferences) opened.push_back({entry.first, true});
  return opened;
}

}  // namespace zrkframe
