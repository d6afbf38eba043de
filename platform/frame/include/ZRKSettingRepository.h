// Settings repositories: named stores of int arrays by key, one file each, owned by the frame.
//
// GetRepository gives one object per name for the life of the frame; null for an invalid name,
// no settings folder, or no memory. A read returns the count read and leaves the buffer as it was
// when nothing is stored. A write takes effect at once and then raises Repository_Modified on the
// repository, synchronously. SaveRepository writes the file atomically, merging with what other
// processes saved; Commit marks the values that Rollback returns to.
//
// No call throws: one that runs out of memory answers E_OUTOFMEMORY (null, 0 or nothing for the
// calls without a result code), logged. When the file's path holds something other than a
// regular file (a FIFO, device, folder, symbolic link...) or a file that cannot be read, the
// repository starts empty, works in memory, and every save fails, logged with the path and what
// stands there, until the path holds a regular file or nothing.
#pragma once

#include "ZRKEventSubscriber.h"
#include "ZRKFrameExport.h"
#include "ZRKSettingChange.h"
#include "ZRKString.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZRKISysSettingController;

// How a repository is opened.
enum ZRKSettingAccessType {
  ZRKSettingReadOnly = 0,
  ZRKSettingReadWrite = 1,
};

class ZRK_FRAME_API ZRKSettingRepository : public ZRKEventSubscriber {
 public:
  // Borrowed. sharing is reserved (0).
  static ZRKSettingRepository* GetRepository(const char* name, int sharing, ZRKSettingAccessType access,
                                             ZRKISysSettingController* controller);
  // The event the repository raises after every change of its values, its own writes included.
  static ZRKCallbackEvent Repository_Modified();
  // Whether name may name a repository of either kind (1 to 128 letters, digits, '_', '-' or '.',
  // not starting with '.'): a host listing the files of the settings folder opens no other.
  static bool IsValidName(const char* name);
  // key as the repository's file writes it: quoted, with every byte that is not printable ASCII
  // escaped; a host shows a key so when it could hold control bytes.
  static std::string QuoteKey(std::string_view key);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Copies at most count values of key into values; answers how many were copied (0 when
  // nothing is stored, the buffer then untouched).
  int ReadSetting(const char* key, int* values, int count);
  // option is reserved (0). Answers S_OK, or E_INVALIDARG for a null key or a negative count.
  HRESULT WriteSetting(const char* key, const int* values, int count, int option);
  // Removes key; S_OK also when it was not stored, E_INVALIDARG for a null key.
  HRESULT RemoveSetting(const char* key);
  // Every change in turn, as that many writes and removals, which the next save merges key by key;
  // then Repository_Modified once, when there was a change. Answers S_OK, or E_OUTOFMEMORY
  // (logged), the changes made so far kept and announced.
  HRESULT ApplyChanges(const std::vector<ZRKSettingChange>& changes);
  // fileName null: the repository's own file. Answers E_FAIL (logged) when it could not save, or
  // E_OUTOFMEMORY; the changes then stay unsaved in memory.
  HRESULT SaveRepository(const char* fileName);
  // option is reserved (1).
  HRESULT Commit(int option);
  // Back to the values of the last Commit (or of loading), raising Repository_Modified. Values
  // that a save brought in from other processes since then stay.
  HRESULT Rollback();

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
  ~ZRKSettingRepository() override;

 private:
  explicit ZRKSettingRepository(Store* store);
  Store* store_;
};
