// What a settings repository and a preference repository share: the store of one file, the
// modification event raised on the repository after every change it makes visible, and the
// log of what went wrong.
//
// No exception leaves a repository: what the store throws (a failed allocation) ends the call with
// E_OUTOFMEMORY or E_FAIL, logged, and the values stay as they were or take the change whole.
//
// A repository's file is <folder>/<name>.zrkset, where folder is the frame's settings folder
// followed by "settings" or "preferences". Every file next to it that the store makes (.lock,
// .tmp.<pid>, .corrupt-<n>) ends otherwise, so no repository name can reach one of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZRKEventSubscriber.h"
#include "ZRKSettingChange.h"
#include "ZRKString.h"
#include "ZRKTypes.h"
#include "settings/store/SettingsStore.h"

namespace zrkframe {

std::string RepositoryFilePath(const std::string& folder, const std::string& name);
// name as a message shows it: quoted, escaped, and cut after 64 bytes.
std::string DescribeRepositoryName(const std::string& name);
// One error line, "<className>: <message>".
void LogRepositoryError(const char* className, const std::string& message);

class RepositoryCore {
 public:
  RepositoryCore(ZRKString name, std::string folder, const char* className,
                 std::unique_ptr<SettingsStore> store);
  RepositoryCore(const RepositoryCore&) = delete;
  RepositoryCore& operator=(const RepositoryCore&) = delete;

  // The repository object that raises modified; set once, when it is constructed.
  void Attach(ZRKEventSubscriber* repository, ZRKCallbackEvent modified);
  // The frame's publisher of repository changes (ZRKRepositoryChangeNotification.h), and the
  // kind this repository is; set once, by the registry that makes it.
  void AnnounceOn(ZRKEventSubscriber* changes, bool preferences);

  int Read(const char* key, int* values, int count) const;
  HRESULT Write(const char* key, const int* values, int count);
  HRESULT Remove(const char* key);
  HRESULT Apply(const std::vector<ZRKSettingChange>& changes);
  // fileName null or this repository's name: its own file. Another valid repository name: every
  // key of this repository goes into that repository's file as well, and this repository keeps
  // its unsaved changes.
  HRESULT Save(const char* fileName);
  // Takes what another process saved to the file (see SettingsStore::Refresh) and raises modified
  // once when it changed a value; answers whether it did.
  bool Follow();
  HRESULT Commit();
  HRESULT Rollback();

  const ZRKString& Name() const { return name_; }
  std::string FilePath() const { return store_->Path(); }
  std::vector<std::pair<std::string, std::vector<int>>> Entries() const;
  void ForEachEntry(
      const std::function<void(const std::string& key, const std::vector<int>& values)>& visit) const {
    for (const auto& [key, values] : store_->Values()) visit(key, values);
  }
  std::size_t KeyCount() const { return store_->Values().size(); }
  int FailedSaves() const { return failedSaves_; }
  const std::string& LastSaveFailure() const { return lastSaveFailure_; }
  bool HasUnsavedChanges() const { return store_->HasUnsavedChanges(); }

 private:
  void RaiseModified();
  bool Listened() const { return changes_ && changes_->CountCallbacks() > 0; }
  void AnnounceValue(const std::string& key, const std::vector<int>* before, const std::vector<int>* now,
                     bool fromAnotherProcess);
  // What the store moved itself (a rollback, another process's values), and then forgets.
  void AnnounceMoved(bool fromAnotherProcess);
  void AnnounceSave(HRESULT result);
  HRESULT SaveOrThrow(const char* fileName);
  // Answers result, keeping failure as the reason when it is one.
  HRESULT SaveOutcome(HRESULT result, std::string failure);
  // Runs call, answering what it answers, or the failure code of what it threw, logged.
  template <class Call>
  HRESULT Guarded(Call call) noexcept;

  ZRKString name_;
  std::string folder_;
  const char* className_;
  std::unique_ptr<SettingsStore> store_;
  ZRKEventSubscriber* repository_ = nullptr;
  ZRKCallbackEvent modified_ = nullptr;
  ZRKEventSubscriber* changes_ = nullptr;
  bool preferences_ = false;
  int failedSaves_ = 0;
  std::string lastSaveFailure_;
};

}  // namespace zrkframe
