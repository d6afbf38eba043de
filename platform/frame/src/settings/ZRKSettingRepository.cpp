/*
 * The public face of a settings repository: its operations pass straight to a Store, which holds
 * the values and does the reading, writing and saving. Objects are not made by callers but
 * obtained through GetRepository, which asks the current registry, so repeated requests for a name
 * lead to the same object.
 */
#include "ZRKSettingRepository.h"

#include "identity/FrameClassIdentity.h"
#include "settings/RepositoryContext.h"
#include "settings/RepositoryRegistry.h"
#include "settings/RepositoryStores.h"
#include "settings/store/RepositoryName.h"
#include "settings/store/SettingsText.h"

ZRK_FRAME_CLASS_IDENTITY(ZRKSettingRepository, ZRKEventSubscriber)

// The access type is not enforced: every repository of the frame can be written.
ZRKSettingRepository* ZRKSettingRepository::GetRepository(const char* name, int /*sharing*/,
                                                          ZRKSettingAccessType /*access*/,
                                                          ZRKISysSettingController* /*controller*/) {
  // Null when there is no current registry, as well as when the registry refuses the name.
  zrkframe::RepositoryRegistry* registry = zrkframe::CurrentRepositories();
  return registry ? registry->Settings(name) : nullptr;
}

ZRKCallbackEvent ZRKSettingRepository::Repository_Modified() {
  // Static, so that the characters outlive the call and are the same ones each time.
  static constexpr char kModified[] = "ZRKSettingRepository_Modified";
  return kModified;
}

bool ZRKSettingRepository::IsValidName(const char* name) {
  // Null is answered here, as the name check is not given a null pointer.
  return name != nullptr && zrkframe::IsValidRepositoryName(name);
}

std::string ZRKSettingRepository::QuoteKey(std::string_view key) { return zrkframe::QuoteSettingKey(key); }

// Takes the store over and gives it the way back: the repository it belongs to and the event it is
// to announce.
ZRKSettingRepository::ZRKSettingRepository(Store* store) : store_(store) {
  store_->Attach(this, Repository_Modified());
}

// The store goes with the repository. The registry keeps a plain pointer to the same store, so a
// repository must not be destroyed while the registry still lists it.
ZRKSettingRepository::~ZRKSettingRepository() { delete store_; }

int ZRKSettingRepository::ReadSetting(const char* key, int* values, int count) {
  return store_->Read(key, values, count);
}

// The option is ignored; a write goes to the store the same way whatever it is.
HRESULT ZRKSettingRepository::WriteSetting(const char* key, const int* values, int count, int /*option*/) {
  return store_->Write(key, values, count);
}

HRESULT ZRKSettingRepository::RemoveSetting(const char* key) { return store_->Remove(key); }

// The whole list goes to the store in one call, not key by key through WriteSetting and
// RemoveSetting.
HRESULT ZRKSettingRepository::ApplyChanges(const std::vector<ZRKSettingChange>& changes) {
  return store_->Apply(changes);
}

HRESULT ZRKSettingRepository::SaveRepository(const char* fileName) { return store_->Save(fileName); }

HRESULT ZRKSettingRepository::Commit(int /*option*/) { return store_->Commit(); }

HRESULT ZRKSettingRepository::Rollback() { return store_->Rollback(); }

const ZRKString& ZRKSettingRepository::GetName() const { return store_->Name(); }

std::string ZRKSettingRepository::GetFilePath() const { return store_->FilePath(); }

std::vector<std::pair<std::string, std::vector<int>>> ZRKSettingRepository::Entries() const {
  return store_->Entries();
}

void ZRKSettingRepository::ForEachEntry(
    const std::function<void(const std::string& key, const std::vector<int>& values)>& visit) const {
  store_->ForEachEntry(visit);
}

std::size_t ZRKSettingRepository::KeyCount() const { return store_->KeyCount(); }

int ZRKSettingRepository::FailedSaves() const { return store_->FailedSaves(); }

std::string ZRKSettingRepository::LastSaveFailure() const { return store_->LastSaveFailure(); }

bool ZRKSettingRepository::HasUnsavedChanges() const { return store_->HasUnsavedChanges(); }
