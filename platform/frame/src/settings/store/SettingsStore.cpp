#include "settings/store/SettingsStore.h"

#include <algorithm>
#include <utility>

#include "settings/store/AtomicFile.h"
#include "settings/store/FileAccess.h"
#include "settings/store/FileLock.h"

namespace zrkframe {

namespace {

std::string LockPathOf(const std::string& path) { return path + ".lock"; }

bool LeavesUnchanged(const SettingValues& values, const SettingValues& changes,
                     const std::set<std::string, std::less<>>& removed) {
  for (const auto& [key, array] : changes) {
    const auto found = values.find(key);
    if (found == values.end() || found->second != array) return false;
  }
  for (const auto& key : removed) {
    if (values.contains(key)) return false;
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string path, SettingsReport report, SettingsStoreOptions options)
    : path_(std::move(path)), report_(std::move(report)), options_(options) {}

std::unique_ptr<SettingsStore> SettingsStore::Open(std::string path, SettingsReport report,
                                                   SettingsStoreOptions options) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(path), std::move(report), options));
  if (!store->Load()) return nullptr;
  return store;
}

SettingsStore::DiskContents SettingsStore::ReadDisk(const std::string& path, HeldFile* held) {
  DiskContents contents;
  std::string bytes;
  HeldFile read;
  switch (ReadWholeFile(path, &bytes, &contents.problem, &read)) {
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
    report_(problem + "; the file stays in place and will not be saved over (" + error + ")");
    return false;
  }
  report_(problem + "; kept aside as " + keptAs);
  return true;
}

bool SettingsStore::Load() {
  DiskContents contents = ReadDisk(path_, &held_);
  if (contents.state == DiskState::Corrupt) {
    // Another process may be replacing the file right now: only under the lock is it certain
    // that what goes aside is still the file that failed to parse.
    std::string error;
    const FileLock lock = FileLock::Acquire(LockPathOf(path_), options_.lockTimeout, &error);
    if (lock.IsHeld()) {
      contents = ReadDisk(path_, &held_);
      if (contents.state == DiskState::Corrupt) KeepAside(path_, contents.problem);
    } else {
      report_(contents.problem + "; the file stays in place until a save can move it aside (" + error + ")");
    }
  }
  if (contents.state == DiskState::Unreadable) {
    report_(contents.problem);
    return false;
  }
  if (contents.state == DiskState::Corrupt) contents.values.clear();
  base_ = std::move(contents.values);
  current_ = base_;
  committed_ = base_;
  return true;
}

int SettingsStore::Read(std::string_view key, int* values, int count) const {
  const auto found = current_.find(key);
  if (found == current_.end() || count <= 0 || values == nullptr) return 0;
  const std::vector<int>& stored = found->second;
  const int copied = std::min(count, static_cast<int>(stored.size()));
  std::copy_n(stored.begin(), copied, values);
  return copied;
}

void SettingsStore::Write(std::string_view key, const int* values, int count) {
  std::vector<int> array(values, values + count);
  const auto found = current_.find(key);
  if (found != current_.end()) {
    found->second = std::move(array);
  } else {
    current_.emplace(std::string(key), std::move(array));
  }
  written_.emplace(key);
}

void SettingsStore::Remove(std::string_view key) {
  const auto found = current_.find(key);
  if (found != current_.end()) current_.erase(found);
  written_.emplace(key);
}

void SettingsStore::Commit() { committed_ = current_; }

void SettingsStore::Rollback() {
  for (const auto& [key, values] : current_) {
    const auto committed = committed_.find(key);
    if (committed == committed_.end() || committed->second != values) written_.insert(key);
  }
  for (const auto& [key, values] : committed_) {
    if (!current_.contains(key)) written_.insert(key);
  }
  current_ = committed_;
}

bool SettingsStore::MergeIntoFile(const std::string& path, const SettingValues& changes,
                                  const std::set<std::string, std::less<>>& removed,
                                  const SettingValues& lastKnown, HeldFile* held,
                                  SettingValues* merged) const {
  std::string error;
  if (!EnsureFolder(ParentFolder(path), &error)) {
    report_("cannot save " + path + ": " + error);
    return false;
  }
  const FileLock lock = FileLock::Acquire(LockPathOf(path), options_.lockTimeout, &error);
  if (!lock.IsHeld()) {
    report_("cannot save " + path + ": " + error);
    return false;
  }
  RemoveStaleTemporaries(path);
  // While the file is still the one this store last read or wrote, lastKnown is its contents.
  DiskContents contents;
  const bool known = held != nullptr && held->IsStillAt(path);
  if (!known) contents = ReadDisk(path, held);
  if (contents.state == DiskState::Unreadable) {
    report_("cannot save " + path + ": " + contents.problem);
    return false;
  }
  if (contents.state == DiskState::Corrupt && !KeepAside(path, contents.problem)) return false;
  const bool fileIsSound = known || contents.state == DiskState::Parsed;
  *merged = (known || contents.state == DiskState::Corrupt) ? lastKnown : contents.values;
  if (fileIsSound && LeavesUnchanged(*merged, changes, removed)) return true;
  for (const auto& [key, values] : changes) (*merged)[key] = values;
  for (const auto& key : removed) {
    const auto found = merged->find(key);
    if (found != merged->end()) merged->erase(found);
  }
  if (!WriteFileAtomically(path, FormatSettings(*merged), &error, held)) {
    report_("cannot save " + path + ": " + error);
    return false;
  }
  return true;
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
    const auto found = current_.find(key);
    if (found != current_.end()) {
      changes.emplace(key, found->second);
    } else {
      removed.insert(key);
    }
  }
  SettingValues merged;
  if (!MergeIntoFile(path_, changes, removed, base_, &held_, &merged)) return result;
  result.saved = true;
  result.valuesChanged = merged != current_;
  if (result.valuesChanged) current_ = merged;
  base_ = std::move(merged);
  written_.clear();
  return result;
}

bool SettingsStore::SaveCopy(const std::string& path) const {
  SettingValues merged;
  return MergeIntoFile(path, current_, {}, {}, nullptr, &merged);
}

}  // namespace zrkframe
