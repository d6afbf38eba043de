/*
 * Puts a preference repository in front of a store that does all the work: reads, writes,
 * removals, batches, saves and queries go straight to it, and its answers come back unchanged. The
 * object's own part is tying itself to the store when built and deleting it when destroyed.
 * Callers reach a repository by name through the current registry.
 */
#include "ZRKSysPreferenceRepository.h"

#include "identity/FrameClassIdentity.h"
#include "settings/RepositoryContext.h"
#include "settings/RepositoryRegistry.h"
#include "settings/RepositoryStores.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKSysPreferenceRepository, ZRKEventSubscriber)

ZRKSysPreferenceRepository* ZRKSysPreferenceRepository::GetPreferenceRepository(const char* name) {
  // Without a current registry the answer is null, so callers must check before use.
  zrkframe::RepositoryRegistry* registry = zrkframe::CurrentRepositories();
  return registry ? registry->Preferences(name) : nullptr;
}

ZRKCallbackEvent ZRKSysPreferenceRepository::Repository_Modified() {
  // Static, so the text outlives the call even if the event keeps only a pointer to it.
  static constexpr char kModified[] = "ZRKSysPreferenceRepository_Modified";
  return kModified;
}

// Takes ownership of store, which must come from new and not be null: it is dereferenced at once.
ZRKSysPreferenceRepository::ZRKSysPreferenceRepository(Store* store) : store_(store) {
  store_->Attach(this, Repository_Modified());
}

ZRKSysPreferenceRepository::~ZRKSysPreferenceRepository() { delete store_; }

int ZRKSysPreferenceRepository::ReadPreference(const char* key, int* values, int count) {
  return store_->Read(key, values, count);
}

HRESULT ZRKSysPreferenceRepository::WritePreference(const char* key, const int* values, int count) {
  return store_->Write(key, values, count);
}

HRESULT ZRKSysPreferenceRepository::RemovePreference(const char* key) { return store_->Remove(key); }

HRESULT ZRKSysPreferenceRepository::ApplyChanges(const std::vector<ZRKSettingChange>& changes) {
  return store_->Apply(changes);
}

HRESULT ZRKSysPreferenceRepository::SaveRepository(const char* fileName) { return store_->Save(fileName); }

// The reference comes from the store, so don't count on it once this repository is destroyed.
const ZRKString& ZRKSysPreferenceRepository::GetName() const { return store_->Name(); }

std::string ZRKSysPreferenceRepository::GetFilePath() const { return store_->FilePath(); }

std::vector<std::pair<std::string, std::vector<int>>> ZRKSysPreferenceRepository::Entries() const {
  return store_->Entries();
}

void ZRKSysPreferenceRepository::ForEachEntry(
    const std::function<void(const std::string& key, const std::vector<int>& values)>& visit) const {
  store_->ForEachEntry(visit);
}

std::size_t ZRKSysPreferenceRepository::KeyCount() const { return store_->KeyCount(); }

int ZRKSysPreferenceRepository::FailedSaves() const { return store_->FailedSaves(); }

std::string ZRKSysPreferenceRepository::LastSaveFailure() const { return store_->LastSaveFailure(); }

bool ZRKSysPreferenceRepository::HasUnsavedChanges() const { return store_->HasUnsavedChanges(); }
