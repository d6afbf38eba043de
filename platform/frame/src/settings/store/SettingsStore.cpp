#include "settings/store/SettingsStore.h"

#include <algorithm>
#include <utility>

#include "settings/store/AtomicFile.h"
#include "settings/store/ChangedLines.h"
#include "settings/store/FileAccess.h"

namespace zrkframe {

namespace {

std::string LockPathOf(const std::string& path) { return path + ".lock"; }

// Whether changes and removed leave as they are the values that find (key -> values, null for
// none) tells of.
template <class Find>
bool LeavesUnchanged(Find find, const SettingValues& changes, const std::set<std::string, std::less<>>& removed) {
  for (const auto& [key, array] : changes) {
    const std::vector<int>* found = find(key);
    if (found == nullptr || *found != array) return false;
  }
  for (const auto& key : removed) {
    if (find(key) != nullptr) return false;
  }
  return true;
}

const std::vector<int>* FindIn(const SettingValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Calls visit with every key that a and b hold differently: in one only, or with other values.
// Both are in key order: one walk through the two side by side, with no lookup.
template <class Visit>
void ForEachDifference(const SettingValues& a, const SettingValues& b, Visit visit) {
  auto inA = a.begin();
  auto inB = b.begin();
  while (inA != a.end() || inB != b.end()) {
    if (inB == b.end() || (inA != a.end() && inA->first < inB->first)) {
      visit((inA++)->first);
    } else if (inA == a.end() || inB->first < inA->first) {
      visit((inB++)->first);
    } else {
      if (inA->second != inB->second) visit(inA->first);
      ++inA;
      ++inB;
    }
  }
}

}  // namespace

SettingsStore::SettingsStore(std::string path, SettingsReport report, SettingsStoreOptions options)
    : path_(std::move(path)), report_(std::move(report)), options_(options) {}

std::unique_ptr<SettingsStore> SettingsStore::Open(std::string path, SettingsReport report,
                                                   SettingsStoreOptions options) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(path), std::move(report), options));
  store->Load();
  return store;
}

void SettingsStore::Report(const std::string& message) const {
  lastReport_ = message;
  report_(message);
}

SettingsStore::DiskContents SettingsStore::ReadDisk(const std::string& path, HeldFile* held) const {
  DiskContents contents;
  std::string bytes;
  HeldFile read;
  switch (ReadWholeFile(path, options_.maxFileSize, &bytes, &contents.problem, &read)) {
    case ReadStatus::Missing: return contents;
    case ReadStatus::Failed: contents.state = DiskState::Unreadable; return contents;
    case ReadStatus::Read: break;
  }
  SettingsParseResult parsed = ParseSettings(bytes);
  if (parsed.ok) {
    contents.state = DiskState::Parsed;
    contents.values = std::move(parsed.values);
    if (held != nullptr) *held = std::move(read);
  } else {
    contents.state = DiskState::Corrupt;
    contents.problem = path + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
  }
  return contents;
}

bool SettingsStore::KeepAside(const std::string& path, const std::string& problem) const {
  std::string error;
  const std::string keptAs = MoveAside(path, &error);
  if (keptAs.empty()) {
    Report(problem + "; the file stays in place and will not be saved over (" + error + ")");
    return false;
  }
  Report(problem + "; kept aside as " + keptAs);
  return true;
}

SettingsStore::DiskContents SettingsStore::ReadKeepingCorruptAside(FileLock* lock) {
  DiskContents contents = ReadDisk(path_, &held_);
  if (contents.state != DiskState::Corrupt) return contents;
  // Another process may be replacing the file right now.
  std::string error;
  FileLock taken = FileLock::Acquire(LockPathOf(path_), options_.lockTimeout, &error);
  if (!taken.IsHeld()) {
    Report(contents.problem + "; the file stays in place until a save can move it aside (" + error + ")");
    return contents;
  }
  contents = ReadDisk(path_, &held_);
  if (contents.state == DiskState::Corrupt && KeepAside(path_, contents.problem)) {
    contents.state = DiskState::Missing;
  }
  if (lock != nullptr) *lock = std::move(taken);
  return contents;
}

void SettingsStore::Load() {
  DiskContents contents = ReadKeepingCorruptAside(nullptr);
  if (contents.state == DiskState::Unreadable) {
    Report(contents.problem + "; the repository starts empty and keeps its changes in memory, and every save "
                               "fails until the path holds a regular file or nothing");
  }
  if (contents.state != DiskState::Parsed) contents.values.clear();
  knownOnDisk_ = contents.state == DiskState::Parsed;
  current_.Replace(std::move(contents.values));
  savedOfWritten_.clear();
  committed_.clear();
}

const std::vector<int>* SettingsStore::Saved(std::string_view key) const {
  const auto written = savedOfWritten_.find(key);
  if (written == savedOfWritten_.end()) return current_.Find(key);
  return written->second ? &*written->second : nullptr;
}

SettingValues SettingsStore::SavedValues() const {
  SettingValues saved = current_.Map();
  for (const auto& [key, values] : savedOfWritten_) {
    if (values) {
      saved[key] = *values;
    } else {
      saved.erase(key);
    }
  }
  return saved;
}

void SettingsStore::MarkWritten(std::string_view key) {
  if (written_.contains(key)) return;
  const std::vector<int>* saved = current_.Find(key);
  savedOfWritten_.insert_or_assign(std::string(key), saved ? std::optional(*saved) : std::nullopt);
  written_.emplace(key);
}

// current_'s text is the file as this store last read or saved it, but for the keys of written_.
// A line that differs is one another process saved or one written here; every other key holds
// in the file what current_ holds. A key in the file's changed lines that current_ holds outside
// its own changed lines would be given twice: only the full read reports that.
std::optional<bool> SettingsStore::RefreshChangedLines() {
  std::string& bytes = refreshBytes_;
  std::string problem;
  HeldFile read;
  switch (ReadWholeFile(path_, options_.maxFileSize, &bytes, &problem, &read)) {
    case ReadStatus::Missing: return false;
    case ReadStatus::Failed: return std::nullopt;
    case ReadStatus::Read: break;
  }
  const std::optional<ChangedLines> lines = FindChangedLines(current_.Text(), bytes);
  if (!lines) return std::nullopt;
  const SettingsParseResult before = ParseSettingLines(lines->before);
  const SettingsParseResult after = ParseSettingLines(lines->after);
  if (!before.ok || !after.ok) return std::nullopt;
  for (const auto& [key, values] : after.values) {
    if (current_.Find(key) != nullptr && !before.values.contains(key)) return std::nullopt;
  }

  for (const auto& key : written_) {
    const std::vector<int>* saved = FindIn(after.values, key);
    if (saved == nullptr && !before.values.contains(key)) saved = current_.Find(key);
    savedOfWritten_.insert_or_assign(key, saved ? std::optional(*saved) : std::nullopt);
  }
  bool othersSaved = false;
  const auto take = [&](const std::string& key, const std::vector<int>* values) {
    if (written_.contains(key)) return;
    const std::vector<int>* held = current_.Find(key);
    if (values == held || (values != nullptr && held != nullptr && *values == *held)) return;
    othersSaved = true;
    // A rollback undoes this process's changes, not another process's save.
    committed_.erase(key);
    moved_.push_back({key, held ? std::optional(*held) : std::nullopt, values ? std::optional(*values) : std::nullopt});
    if (values != nullptr) {
      current_.Set(key, *values);
    } else {
      current_.Erase(key);
    }
  };
  for (const auto& [key, values] : before.values) {
    if (!after.values.contains(key)) take(key, nullptr);
  }
  for (const auto& [key, values] : after.values) take(key, &values);
  // Only now: should a change fail half-way, the next refresh finds the file new again.
  held_ = std::move(read);
  knownOnDisk_ = true;
  return othersSaved;
}

bool SettingsStore::Refresh() {
  if (held_.IsStillAt(path_)) return false;
  replaced_ = std::move(held_);
  if (const std::optional<bool> changed = RefreshChangedLines()) return *changed;
  FileLock lock;
  DiskContents contents = ReadKeepingCorruptAside(&lock);
  switch (contents.state) {
    case DiskState::Missing:
      // Kept aside just now: what this process last read stands in for it.
      if (lock.IsHeld()) {
        const SettingValues saved = SavedValues();
        if (!saved.empty() && Rewrite(path_, FormatSettings(saved), &held_)) knownOnDisk_ = true;
      }
      return false;
    case DiskState::Corrupt: return false;
    case DiskState::Unreadable: Report(contents.problem + "; the repository keeps the values it has"); return false;
    case DiskState::Parsed: break;
  }
  knownOnDisk_ = true;
  SettingValues& merged = contents.values;
  // What the file holds now is what was saved; the keys written here keep this process's values.
  for (const auto& key : written_) {
    const std::vector<int>* saved = FindIn(merged, key);
    savedOfWritten_.insert_or_assign(key, saved ? std::optional(*saved) : std::nullopt);
    if (const std::vector<int>* mine = current_.Find(key)) {
      merged[key] = *mine;
    } else {
      merged.erase(key);
    }
  }
  return TakeMerged(std::move(merged));
}

void SettingsStore::RememberForRollback(std::string_view key) {
  if (committed_.contains(key)) return;
  const std::vector<int>* found = current_.Find(key);
  committed_.emplace(std::string(key), found == nullptr ? std::nullopt : std::optional(*found));
}

// A key is marked written before it changes: should an allocation fail in between, the next save
// writes the key as it stands, which is harmless, while a change unmarked would never be saved.
void SettingsStore::Write(std::string_view key, const int* values, int count) {
  std::vector<int> stored(values, values + count);
  RememberForRollback(key);
  MarkWritten(key);
  current_.Set(key, std::move(stored));
}

void SettingsStore::Remove(std::string_view key) {
  RememberForRollback(key);
  MarkWritten(key);
  current_.Erase(key);
}

void SettingsStore::Commit() { committed_.clear(); }

// Each key leaves committed_ once restored, so that after a failed allocation the keys not yet
// restored still are, and a second Rollback finishes the work.
void SettingsStore::Rollback() {
  for (auto entry = committed_.begin(); entry != committed_.end(); entry = committed_.erase(entry)) {
    const auto& [key, committed] = *entry;
    const std::vector<int>* found = current_.Find(key);
    const bool held = found != nullptr;
    if (held == committed.has_value() && (!held || *found == *committed)) continue;
    MarkWritten(key);
    moved_.push_back({key, held ? std::optional(*found) : std::nullopt, committed});
    if (committed) {
      current_.Set(key, *committed);
    } else {
      current_.Erase(key);
    }
  }
}

FileLock SettingsStore::LockForSaving(const std::string& path) const {
  std::string error;
  FileLock lock;
  bool folderMade = false;
  if (EnsureFolder(ParentFolder(path), &error, &folderMade)) {
    if (folderMade && knownOnDisk_ && path == path_) {
      Report("the folder " + ParentFolder(path) + " of " + path + " had vanished; made it again");
    }
    lock = FileLock::Acquire(LockPathOf(path), options_.lockTimeout, &error);
  }
  if (!lock.IsHeld()) {
    Report("cannot save " + path + ": " + error);
    return lock;
  }
  // A temporary is made, and left by a writer that dies, in the folder only: one that stands as
  // this store's last save left it holds none that that save's clean-up did not remove.
  if (path != path_ || !folderAfterSave_ || StampFolder(ParentFolder(path)) != folderAfterSave_) {
    RemoveStaleTemporaries(path);
  }
  return lock;
}

bool SettingsStore::Rewrite(const std::string& path, const std::string& text, HeldFile* held) const {
  std::string error;
  if (WriteFileAtomically(path, text, &error, held, path == path_ ? &folderAfterSave_ : nullptr)) {
    if (path == path_) ++fileWrites_;
    return true;
  }
  Report("cannot save " + path + ": " + error);
  return false;
}

bool SettingsStore::MergeWithFile(const std::string& path, const SettingValues& changes,
                                  const std::set<std::string, std::less<>>& removed,
                                  const std::function<SettingValues()>& lastKnown, HeldFile* held,
                                  SettingValues* merged) const {
  DiskContents contents = ReadDisk(path, held);
  if (contents.state == DiskState::Unreadable) {
    Report("cannot save " + path + ": " + contents.problem);
    return false;
  }
  if (contents.state == DiskState::Corrupt && !KeepAside(path, contents.problem)) return false;
  if (contents.state == DiskState::Missing && knownOnDisk_ && path == path_) ReportVanished(path);
  *merged = contents.state == DiskState::Parsed ? std::move(contents.values) : lastKnown();
  const auto inMerged = [merged](std::string_view key) { return FindIn(*merged, key); };
  if (contents.state == DiskState::Parsed && LeavesUnchanged(inMerged, changes, removed)) return true;
  for (const auto& [key, values] : changes) (*merged)[key] = values;
  for (const auto& key : removed) merged->erase(key);
  return Rewrite(path, FormatSettings(*merged), held);
}

void SettingsStore::ReportVanished(const std::string& path) const {
  Report(path + " had vanished since this process last read or saved it; saved again with every key "
                 "this process knows");
}

bool SettingsStore::TakeMerged(SettingValues merged) {
  // Outside written_ current_ holds what was saved, and inside it merged holds what current_
  // does: what differs from current_ outside written_ is what other processes saved.
  bool othersSaved = false;
  ForEachDifference(current_.Map(), merged, [&](const std::string& key) {
    if (written_.contains(key)) return;
    othersSaved = true;
    // A rollback undoes this process's changes, not another process's save.
    committed_.erase(key);
    const std::vector<int>* before = current_.Find(key);
    const std::vector<int>* now = FindIn(merged, key);
    moved_.push_back({key, before ? std::optional(*before) : std::nullopt, now ? std::optional(*now) : std::nullopt});
  });
  if (othersSaved) current_.Replace(std::move(merged));
  return othersSaved;
}

SettingsStore::SaveResult SettingsStore::Save() {
  SaveResult result;
  if (written_.empty()) {
    result.saved = true;
    return result;
  }
  SettingValues changes;
  std::set<std::string, std::less<>> removed;
  for (const auto& key : written_) {
    if (const std::vector<int>* found = current_.Find(key)) {
      changes.emplace(key, *found);
    } else {
      removed.insert(key);
    }
  }
  const auto failed = [&] {
    result.failure = lastReport_;
    return result;
  };
  const FileLock lock = LockForSaving(path_);
  if (!lock.IsHeld()) return failed();
  if (held_.IsStillAt(path_)) {
    // Nobody has replaced the file since this store read or wrote it: it holds what was saved,
    // and the merge gives current_, which is written as it stands.
    const auto saved = [this](std::string_view key) { return Saved(key); };
    if (!LeavesUnchanged(saved, changes, removed) && !Rewrite(path_, current_.Text(), &held_)) return failed();
  } else {
    SettingValues merged;
    if (!MergeWithFile(path_, changes, removed, [this] { return SavedValues(); }, &held_, &merged)) {
      return failed();
    }
    result.valuesChanged = TakeMerged(std::move(merged));
  }
  written_.clear();
  savedOfWritten_.clear();
  knownOnDisk_ = true;
  result.saved = true;
  return result;
}

bool SettingsStore::SaveCopy(const std::string& path, std::string* failure) const {
  const FileLock lock = LockForSaving(path);
  SettingValues merged;
  const auto nothing = [] { return SettingValues{}; };
  if (lock.IsHeld() && MergeWithFile(path, current_.Map(), {}, nothing, nullptr, &merged)) return true;
  *failure = lastReport_;
  return false;
}

}  // namespace zrkframe
