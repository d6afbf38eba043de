/*
 * Puts a repository's reads, changes and saves through to its SettingsStore and tells two
 * audiences about the results. A change reaches the store first, then the modified event goes out
 * on the repository, and last the detailed notifications go to the frame's publisher if somebody
 * listens there. Attach must come before the first change, because raising modified uses the
 * repository pointer without a test, whereas the publisher may be null. Guarded turns exceptions
 * from the store or the callbacks into result codes.
 */
#include "settings/RepositoryCore.h"

#include <cstdio>
#include <exception>
#include <new>

#include "ZRKRepositoryChangeNotification.h"
#include "ZRKSysLog.h"
#include "settings/store/RepositoryName.h"

namespace zrkframe {

std::string RepositoryFilePath(const std::string& folder, const std::string& name) {
  return folder + "/" + name + ".zrkset";
}

std::string DescribeRepositoryName(const std::string& name) {
  constexpr std::size_t kShown = 64;
  if (name.size() <= kShown) return QuoteSettingKey(name);
  // A name of 70 bytes shows its first 64 in quotes, followed by "... (70 bytes)"; one of exactly
  // 64 is shown whole.
  return QuoteSettingKey(name.substr(0, kShown)) + "... (" + std::to_string(name.size()) + " bytes)";
}

void LogRepositoryError(const char* className, const std::string& message) {
  ZRKSysLogError((std::string(className) + ": " + message + "\n").c_str());
}

RepositoryCore::RepositoryCore(ZRKString name, std::string folder, const char* className,
                               std::unique_ptr<SettingsStore> store)
    : name_(std::move(name)), folder_(std::move(folder)), className_(className), store_(std::move(store)) {}

void RepositoryCore::Attach(ZRKEventSubscriber* repository, ZRKCallbackEvent modified) {
  repository_ = repository;
  modified_ = modified;
}

void RepositoryCore::AnnounceOn(ZRKEventSubscriber* changes, bool preferences) {
  changes_ = changes;
  preferences_ = preferences;
}

void RepositoryCore::RaiseModified() { repository_->DispatchCallbacks(modified_, nullptr); }

namespace {

void Announce(ZRKEventSubscriber* changes, const ZRKRepositoryChangeNotification::Description& description) {
  auto* notification = new ZRKRepositoryChangeNotification(description);
  // Without memory for the notification the change still stands; only its news is lost.
  if (!notification) return;
  changes->DispatchCallbacks(ZRKRepositoryChangeNotification::EventName(), notification);
  // Gives up the reference held here since the notification was made; a listener that keeps it
  // needs its own.
  notification->Release();
}

}  // namespace

void RepositoryCore::AnnounceValue(const std::string& key, const std::vector<int>* before,
                                   const std::vector<int>* now, bool fromAnotherProcess) {
  // A null pointer means the key is absent, which differs from an empty value. Two nulls, or {1,2}
  // against {1,2}, say nothing; null against an empty vector is announced.
  if ((before == nullptr) == (now == nullptr) && (before == nullptr || *before == *now)) return;
  const std::string path = FilePath();
  Announce(changes_, {&name_.str(), preferences_, ZRKRepositoryChangeNotification::Change::Value, &path, &key,
                      before, now, nullptr, fromAnotherProcess});
}

void RepositoryCore::AnnounceMoved(bool fromAnotherProcess) {
  // Taken even when nobody listens, so that old moves do not pile up and reach a later listener as
  // news.
  std::vector<SettingsStore::ValueMove> moved = store_->TakeMoved();
  if (!Listened()) return;
  for (const SettingsStore::ValueMove& move : moved) {
    AnnounceValue(move.key, move.before ? &*move.before : nullptr, move.now ? &*move.now : nullptr,
                  fromAnotherProcess);
  }
}

void RepositoryCore::AnnounceSave(HRESULT result) {
  const std::string path = FilePath();
  using Change = ZRKRepositoryChangeNotification::Change;
  Announce(changes_,
           {&name_.str(), preferences_, SUCCEEDED(result) ? Change::Saved : Change::SaveFailed, &path,
            nullptr, nullptr, nullptr, SUCCEEDED(result) ? nullptr : &lastSaveFailure_, false});
}

int RepositoryCore::Read(const char* key, int* values, int count) const {
  if (key == nullptr) return 0;
  return store_->Read(key, values, count);
}

namespace {

// Built without allocating: memory may be what just ran out.
void LogFailedCall(const char* className, const char* problem, const char* what, const char* name) noexcept {
  char line[200];
  // snprintf cuts an overlong line at 199 characters and still terminates it.
  std::snprintf(line, sizeof line, "%s: %s in %s of the repository %s\n", className, problem, what, name);
  ZRKSysLogError(line);
}

}  // namespace

template <class Call>
HRESULT RepositoryCore::Guarded(Call call) noexcept {
  // These defaults serve the bad_alloc handler, which is empty for that reason; the second handler
  // replaces both. The function is noexcept, so nothing after the handlers may throw, and
  // LogFailedCall therefore formats without allocating.
  const char* problem = "out of memory";
  HRESULT result = E_OUTOFMEMORY;
  try {
    return call();
  } catch (const std::bad_alloc&) {
  } catch (...) {
    problem = "unexpected failure";
    result = E_FAIL;
  }
  LogFailedCall(className_, problem, "a call", name_.CastToCharPtr());
  return result;
}

HRESULT RepositoryCore::Write(const char* key, const int* values, int count) {
  // A null values pointer is accepted with count 0, which stores an empty value rather than
  // removing the key.
  if (key == nullptr || count < 0 || (values == nullptr && count > 0)) return E_INVALIDARG;
  return Guarded([&] {
    std::optional<std::vector<int>> before;
    // The old value is copied before the store changes it, and only for listeners, which spares
    // the copy otherwise.
    if (Listened()) {
      if (const auto found = store_->Values().find(key); found != store_->Values().end())
        before = found->second;
    }
    store_->Write(key, values, count);
    RaiseModified();
    // Asked again because a callback of the modified event may have removed the last listener.
    if (Listened()) {
      const std::vector<int> now(values, values + count);
      AnnounceValue(key, before ? &*before : nullptr, &now, false);
    }
    return S_OK;
  });
}

HRESULT RepositoryCore::Remove(const char* key) {
  if (key == nullptr) return E_INVALIDARG;
  return Guarded([&] {
    std::optional<std::vector<int>> before;
    if (Listened()) {
      if (const auto found = store_->Values().find(key); found != store_->Values().end())
        before = found->second;
    }
    store_->Remove(key);
    // Raised even if the key was not there; the detailed notification below needs a former value
    // and stays silent then.
    RaiseModified();
    if (before && Listened()) AnnounceValue(key, &*before, nullptr, false);
    return S_OK;
  });
}

HRESULT RepositoryCore::Apply(const std::vector<ZRKSettingChange>& changes) {
  if (changes.empty()) return S_OK;
  // Asked once for the whole batch, so that before has an element for each applied change or none
  // at all.
  const bool listened = Listened();
  // What each key held before, for the listeners of the frame's repository changes.
  std::vector<std::optional<std::vector<int>>> before;
  std::size_t applied = 0;
  const HRESULT result = Guarded([&] {
    if (listened) before.reserve(changes.size());
    for (const ZRKSettingChange& change : changes) {
      if (listened) {
        const auto found = store_->Values().find(change.key);
        // Recorded just ahead of its own change, so a key that occurs twice is told in steps: from
        // 1, changes to 2 and then 3 give 1 to 2 and 2 to 3.
        before.push_back(found == store_->Values().end() ? std::nullopt : std::optional(found->second));
      }
      if (change.values) {
        store_->Write(change.key, change.values->data(), static_cast<int>(change.values->size()));
      } else {
        store_->Remove(change.key);
      }
      // Counted only once the store has returned. If a change throws, before may be one element
      // longer than applied, and the loop below stops at applied.
      ++applied;
    }
    return S_OK;
  });
  // What was applied before memory ran out is visible: its followers must hear of it.
  if (applied == 0) return result;
  // One event covers the whole batch, after its last change, so followers do not see it half done
  // unless a failure cut it short.
  RaiseModified();
  for (std::size_t i = 0; listened && i < applied; ++i) {
    const std::optional<std::vector<int>>& now = changes[i].values;
    if (before[i] != now)
      AnnounceValue(changes[i].key, before[i] ? &*before[i] : nullptr, now ? &*now : nullptr, false);
  }
  return result;
}

HRESULT RepositoryCore::Save(const char* fileName) {
  // Compared after the save to learn whether the store wrote its file in between.
  const unsigned long long writes = store_->FileWrites();
  const HRESULT result = Guarded([&] { return SaveOrThrow(fileName); });
  if (FAILED(result)) {
    ++failedSaves_;
    // Short enough for the string's own buffer: assigning it cannot fail.
    if (lastSaveFailure_.empty()) lastSaveFailure_ = "out of memory";
  }
  if (!Listened()) {
    // Nobody will be told, so the moves are dropped here instead of waiting for the next listener.
    store_->TakeMoved();
    return result;
  }
  try {
    AnnounceMoved(true);
    // A failure is told in any case, a success only if the write count moved; a save that had
    // nothing to write stays quiet.
    if (FAILED(result) || store_->FileWrites() != writes) AnnounceSave(result);
  } catch (const std::bad_alloc&) {
    // Running out of memory while telling does not change the answer: the save itself is already
    // decided.
    LogFailedCall(className_, "out of memory", "telling a save", name_.CastToCharPtr());
  }
  return result;
}

HRESULT RepositoryCore::SaveOutcome(HRESULT result, std::string failure) {
  if (SUCCEEDED(result)) {
    lastSaveFailure_.clear();
  } else {
    lastSaveFailure_ = std::move(failure);
  }
  return result;
}

HRESULT RepositoryCore::SaveOrThrow(const char* fileName) {
  // Emptied first, so that Save can recognise an exception by the missing reason and fill one in.
  lastSaveFailure_.clear();
  std::string failure;
  if (fileName != nullptr && name_ != fileName) {
    if (!IsValidRepositoryName(fileName)) {
      failure = "cannot save " + name_.str() + " under the invalid name " + DescribeRepositoryName(fileName);
      LogRepositoryError(className_, failure);
      // Called only to keep the reason; its E_FAIL is dropped, since the caller gets E_INVALIDARG
      // for a bad name.
      SaveOutcome(E_FAIL, std::move(failure));
      return E_INVALIDARG;
    }
    const bool copied = store_->SaveCopy(RepositoryFilePath(folder_, fileName), &failure);
    return SaveOutcome(copied ? S_OK : E_FAIL, std::move(failure));
  }
  SettingsStore::SaveResult result = store_->Save();
  if (!result.saved) return SaveOutcome(E_FAIL, std::move(result.failure));
  // Saving can itself change values held here. Modified goes out now, and Save tells the single
  // moves afterwards.
  if (result.valuesChanged) RaiseModified();
  return SaveOutcome(S_OK, {});
}

bool RepositoryCore::Follow() {
  const bool changed = store_->Refresh();
  if (changed) RaiseModified();
  try {
    // Told after modified, and guarded separately so that lost news does not hide from the caller
    // that values changed.
    AnnounceMoved(true);
  } catch (const std::bad_alloc&) {
    LogFailedCall(className_, "out of memory", "telling what another process saved", name_.CastToCharPtr());
  }
  return changed;
}

HRESULT RepositoryCore::Commit() {
  store_->Commit();
  return S_OK;
}

HRESULT RepositoryCore::Rollback() {
  return Guarded([&] {
    store_->Rollback();
    RaiseModified();
    // False, because the rollback moved these values and no other process did.
    AnnounceMoved(false);
    return S_OK;
  });
}

std::vector<std::pair<std::string, std::vector<int>>> RepositoryCore::Entries() const {
  const SettingValues& values = store_->Values();
  try {
    return {values.begin(), values.end()};
  } catch (const std::bad_alloc&) {
    LogFailedCall(className_, "out of memory", "listing the entries", name_.CastToCharPtr());
    // After a failure the list is empty, just as for a repository without keys; only the log tells
    // them apart.
    return {};
  }
}

}  // namespace zrkframe
