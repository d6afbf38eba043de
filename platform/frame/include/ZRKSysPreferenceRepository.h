// Preference repositories: like settings repositories, kept apart from them, with the
// preference operations. One object per name for the life of the frame, owned by the frame. What
// ZRKSettingRepository.h says of failures, memory and odd files holds here as well.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKSettingChange.h"
#include "ZRKString.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ZRK_FRAME_API ZRKSysPreferenceRepository : public ZRKEventSubscriber {
 public:
  // Borrowed; null for an invalid name, no settings folder, or no memory.
  static ZRKSysPreferenceRepository* GetPreferenceRepository(const char* name);
  // The event the repository raises after every change of its values, its own writes included.
  static ZRKCallbackEvent Repository_Modified();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // As ZRKSettingRepository::ReadSetting.
  int ReadPreference(const char* key, int* values, int count);
  // As ZRKSettingRepository::WriteSetting.
  HRESULT WritePreference(const char* key, const int* values, int count);
  // As ZRKSettingRepository::RemoveSetting.
  HRESULT RemovePreference(const char* key);
  // As ZRKSettingRepository::ApplyChanges.
  HRESULT ApplyChanges(const std::vector<ZRKSettingChange>& changes);
  // As ZRKSettingRepository::SaveRepository.
  HRESULT SaveRepository(const char* fileName);

  // The name the repository was opened by.
  const ZRKString& GetName() const;
  // The repository's file in the frame's settings folder.
  std::string GetFilePath() const;
  // Every key with its values, for hosts and tests.
  std::vector<std::pair<std::string, std::vector<int>>> Entries() const;
  // Calls visit with every key and its values, in key order, copying nothing: for a host that
  // lists many keys. visit must not change the repository.
  void ForEachEntry(
      const std::function<void(const std::string& key, const std::vector<int>& values)>& visit) const;
  // How many keys ForEachEntry visits.
  std::size_t KeyCount() const;
  // What a host tells its user: how many saves of this repository failed, the reason of the last
  // failure (empty once a save succeeds), and whether changes wait for a save.
  int FailedSaves() const;
  // Empty once a save succeeds.
  std::string LastSaveFailure() const;
  // True while changes wait for a save.
  bool HasUnsavedChanges() const;

  // The state of one repository, the frame's own; only the frame makes one, and the repository
  // with it (Store::NewRepository).
  struct Store;

 protected:
  ~ZRKSysPreferenceRepository() override;

 private:
  explicit ZRKSysPreferenceRepository(Store* store);
  Store* store_;
};
