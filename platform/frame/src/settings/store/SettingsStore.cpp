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
bool LeavesUnchanged(Find find, const SettingValues& changes,
                     const std::set<std::string, std::less<>>& removed) {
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

SettingsStore::DiskContents SettingsStore::ReadDisk(const std::string& path, FileIdentity* identity) const {
  DiskContents contents;
  FileIdentity read;
  // Parsed as it is read: a large file's bytes are never all held beside its values.
  SettingsTextParser parser(options_.maxKeys);
  const auto take = [&parser](std::string_view piece) { return parser.Feed(piece); };
  switch (ReadFileInPieces(path, options_.maxFileSize, take, &contents.problem, &read)) {
    case ReadStatus::Missing: return contents;
    case ReadStatus::Failed: contents.state = DiskState::Unreadable; return contents;
    // Held to the limits of a settings file, its bytes and its keys, a file is one; beyond them
    // it is damaged as surely as one that does not parse.
    case ReadStatus::TooLarge: contents.state = DiskState::Corrupt; return contents;
    case ReadStatus::Read: break;
  }
  SettingsParseResult parsed = parser.Finish();
  if (parsed.ok) {
    contents.state = DiskState::Parsed;
    contents.values = std::move(parsed.values);
    if (identity != nullptr) *identity = read;
  } else {
    contents.state = parsed.otherVersion ? DiskState::OtherVersion : DiskState::Corrupt;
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
  Report(problem + "; kept aside as " + keptAs + (error.empty() ? "" : " (" + error + ")"));
  return true;
}

void SettingsStore::Load() {
  DiskContents contents = ReadDisk(path_, &held_);
  if (contents.state == DiskState::Corrupt) {
    Report(contents.problem +
           "; the file is left as it is, the repository starts empty, and its first save of a "
           "change keeps the file aside");
  } else if (contents.state == DiskState::Unreadable) {
    Report(contents.problem +
           "; the repository starts empty and keeps its changes in memory, and every save "
           "fails until the path holds a regular file or nothing");
  } else if (contents.state == DiskState::OtherVersion) {
    Report(contents.problem +
           "; the file is left as it is, the repository starts empty, and a save of a change "
           "fails until the file is removed");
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

// Another process's save of a key written here, found by a refresh, is what a rollback returns
// the key to: a rollback undoes this process's own changes, not that save.
void SettingsStore::NoteSavedOfWritten(const std::string& key, const std::vector<int>* saved) {
  std::optional<std::vector<int>> now = saved ? std::optional(*saved) : std::nullopt;
  const auto known = savedOfWritten_.find(key);
  if (known != savedOfWritten_.end() && known->second != now) {
    if (const auto committed = committed_.find(key); committed != committed_.end()) committed->second = now;
  }
  savedOfWritten_.insert_or_assign(key, std::move(now));
}

// current_'s text is the file as this store last read or saved it, but for the keys of written_.
// A line that differs is one another process saved or one written here; every other key holds
// in the file what current_ holds. A key in the file's changed lines that current_ holds outside
// its own changed lines would be given twice: only the full read reports that.
std::optional<bool> SettingsStore::RefreshChangedLines() {
  std::string& bytes = refreshBytes_;
  std::string problem;
  FileIdentity read;
  switch (ReadWholeFile(path_, options_.maxFileSize, &bytes, &problem, &read)) {
    case ReadStatus::Missing: return false;
    case ReadStatus::TooLarge:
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
    NoteSavedOfWritten(key, saved);
  }
  bool othersSaved = false;
  const auto take = [&](const std::string& key, const std::vector<int>* values) {
    if (written_.contains(key)) return;
    const std::vector<int>* held = current_.Find(key);
    if (values == held || (values != nullptr && held != nullptr && *values == *held)) return;
    othersSaved = true;
    // A rollback undoes this process's changes, not another process's save.
    committed_.erase(key);
    moved_.push_back(
        {key, held ? std::optional(*held) : std::nullopt, values ? std::optional(*values) : std::nullopt});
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
  held_ = read;
  knownOnDisk_ = true;
  return othersSaved;
}

bool SettingsStore::Refresh() {
  if (held_.IsStillAt(path_)) return false;
  if (const std::optional<bool> changed = RefreshChangedLines()) return *changed;
  DiskContents contents = ReadDisk(path_, &held_);
  switch (contents.state) {
    case DiskState::Missing: return false;
    case DiskState::Corrupt:
      Report(contents.problem +
             "; the repository keeps the values it has, and its next save of a change keeps "
             "the file aside");
      return false;
    case DiskState::OtherVersion:
      Report(contents.problem + "; the file is left as it is, and the repository keeps the values it has");
      return false;
    case DiskState::Unreadable:
      Report(contents.problem + "; the repository keeps the values it has");
      return false;
    case DiskState::Parsed: break;
  }
  knownOnDisk_ = true;
  SettingValues& merged = contents.values;
  // What the file holds now is what was saved; the keys written here keep this process's values.
  for (const auto& key : written_) {
    const std::vector<int>* saved = FindIn(merged, key);
    NoteSavedOfWritten(key, saved);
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

SettingsStore::SaveLock SettingsStore::TakeLocks(const std::string& path, std::chrono::milliseconds timeout,
                                                 std::string* error) {
  SaveLock lock;
  lock.file = FileLock::Acquire(LockPathOf(path), timeout, error);
  if (!lock.file.IsHeld()) return lock;
  error->clear();
  lock.folder = FileLock::AcquireFolder(ParentFolder(path), timeout, error);
  if (!lock.folder.IsHeld() && !error->empty()) lock.file = FileLock();
  return lock;
}

SettingsStore::SaveLock SettingsStore::LockForSaving(const std::string& path,
                                                     std::chrono::milliseconds timeout) const {
  std::string error;
  SaveLock lock;
  bool folderMade = false;
  if (EnsureFolder(ParentFolder(path), &error, &folderMade)) {
    if (folderMade && knownOnDisk_ && path == path_) {
      Report("the folder " + ParentFolder(path) + " of " + path + " had vanished; made it again");
    }
    lock = TakeLocks(path, timeout, &error);
  }
  if (!lock.IsHeld()) {
    Report("cannot save " + path + ": " + error);
    return lock;
  }
  // A temporary is made, and left by a writer that dies, in the folder only: one that stands as
  // this store's last save left it holds none that that save's clean-up did not remove, unless
  // it left those of writers still at work, which may have died since.
  if (path != path_ || livingWritersLeft_ || !folderAfterSave_ ||
      StampFolder(ParentFolder(path)) != folderAfterSave_) {
    const bool left = RemoveStaleTemporaries(path);
    if (path == path_) livingWritersLeft_ = left;
  }
  return lock;
}

bool SettingsStore::UnderLock(const std::string& path, const std::function<Outcome(bool)>& save) const {
  // A round is taken again only when the lock file went within one save and another process
  // replaced the file in that time: a save waits for that as it waits for a held lock.
  const auto deadline = std::chrono::steady_clock::now() + options_.lockTimeout;
  for (bool again = false;; again = true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (again && left.count() <= 0) break;
    const SaveLock lock = LockForSaving(path, again ? left : options_.lockTimeout);
    if (!lock.IsHeld()) return false;
    switch (save(again)) {
      case Outcome::Unchanged: return true;
      case Outcome::Failed: return false;
      case Outcome::Written:
        if (lock.file.IsStillAtPath()) return true;
        break;
      case Outcome::Overtaken: break;
    }
  }
  Report("cannot save " + path + ": its lock file " + LockPathOf(path) +
         " was removed or replaced, and the file "
         "with it, at every try for " +
         std::to_string(options_.lockTimeout.count()) + " ms");
  return false;
}

SettingsStore::Outcome SettingsStore::Rewrite(const std::string& path, const std::string& text,
                                              FileIdentity* written, const FileIdentity& read) const {
  std::string error;
  // The merge is right while the file is the one it was made of. Under the locks nobody else
  // replaces it; but where folders cannot be locked, a process whose lock file was removed under
  // it may have, and the lock file cannot tell.
  const auto mayReplace = [&] { return read.IsStillAt(path); };
  const Replacement replacement = WriteFileAtomically(
      path, text, &error, written, path == path_ ? &folderAfterSave_ : nullptr, mayReplace);
  if ((replacement == Replacement::Done || replacement == Replacement::DoneFolderNotSynced) &&
      path == path_) {
    ++fileWrites_;
  }
  switch (replacement) {
    case Replacement::Done: return Outcome::Written;
    case Replacement::Overtaken: return Outcome::Overtaken;
    case Replacement::DoneFolderNotSynced:
      // The new file is in place and its bytes are on the disk; only its name may not survive a
      // power loss. Said once, as what it is: the save stands.
      report_("saved " + path + ", but " + error + ": a power loss may bring back the file as it was before");
      return Outcome::Written;
    case Replacement::Failed: break;
  }
  Report("cannot save " + path + ": " + error);
  return Outcome::Failed;
}

SettingsStore::Outcome SettingsStore::MergeWithFile(const std::string& path, const SettingValues& changes,
                                                    const std::set<std::string, std::less<>>& removed,
                                                    const std::function<SettingValues()>& lastKnown,
                                                    FileIdentity* identity, SettingValues* merged) const {
  FileIdentity read;
  DiskContents contents = ReadDisk(path, &read);
  switch (contents.state) {
    case DiskState::Unreadable:
      Report("cannot save " + path + ": " + contents.problem);
      return Outcome::Failed;
    case DiskState::OtherVersion:
      Report("cannot save " + path + ": " + contents.problem +
             "; saving would put this program's older format in its place, so the file is left as it is");
      return Outcome::Failed;
    case DiskState::Corrupt:
      if (!KeepAside(path, contents.problem)) return Outcome::Failed;
      read = FileIdentity::Absent();
      break;
    case DiskState::Missing:
      if (knownOnDisk_ && path == path_) ReportVanished(path);
      read = FileIdentity::Absent();
      break;
    case DiskState::Parsed: break;
  }
  *merged = contents.state == DiskState::Parsed ? std::move(contents.values) : lastKnown();
  const auto inMerged = [merged](std::string_view key) { return FindIn(*merged, key); };
  if (contents.state == DiskState::Parsed && LeavesUnchanged(inMerged, changes, removed)) {
    if (identity != nullptr) *identity = read;
    return Outcome::Unchanged;
  }
  for (const auto& [key, values] : changes) (*merged)[key] = values;
  for (const auto& key : removed) merged->erase(key);
  return Rewrite(path, FormatSettings(*merged), identity, read);
}

void SettingsStore::ReportVanished(const std::string& path) const {
  Report(path +
         " had vanished since this process last read or saved it; saved again with every key "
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
    moved_.push_back(
        {key, before ? std::optional(*before) : std::nullopt, now ? std::optional(*now) : std::nullopt});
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
  const bool saved = UnderLock(path_, [&](bool again) {
    if (!again && held_.IsStillAt(path_)) {
      // Nobody has replaced the file since this store read or wrote it: it holds what was saved,
      // and the merge gives current_, which is written as it stands.
      const auto savedValue = [this](std::string_view key) { return Saved(key); };
      if (LeavesUnchanged(savedValue, changes, removed)) return Outcome::Unchanged;
      const FileIdentity read = held_;
      return Rewrite(path_, current_.Text(), &held_, read);
    }
    // Taken again, the lock may have let another process save in between: what this store wrote
    // is merged with what the file holds now, and written again only when the file lacks it.
    SettingValues merged;
    const Outcome outcome = MergeWithFile(
        path_, changes, removed, [this] { return SavedValues(); }, &held_, &merged);
    if (outcome == Outcome::Unchanged || outcome == Outcome::Written) {
      result.valuesChanged = TakeMerged(std::move(merged)) || result.valuesChanged;
    }
    return outcome;
  });
  if (!saved) {
    result.failure = lastReport_;
    return result;
  }
  written_.clear();
  savedOfWritten_.clear();
  knownOnDisk_ = true;
  result.saved = true;
  return result;
}

bool SettingsStore::SaveCopy(const std::string& path, std::string* failure) const {
  const auto nothing = [] { return SettingValues{}; };
  const bool saved = UnderLock(path, [&](bool) {
    SettingValues merged;
    return MergeWithFile(path, current_.Map(), {}, nothing, nullptr, &merged);
  });
  if (!saved) *failure = lastReport_;
  return saved;
}

}  // namespace zrkframe
