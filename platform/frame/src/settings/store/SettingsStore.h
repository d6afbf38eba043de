// The values of one repository file, as this process sees them, and the protocol by which
// several processes save the same file without losing each other's keys.
//
// The store remembers which keys this process wrote (or removed) since it last loaded or saved.
// A save takes the file's lock, reads the file again, applies exactly those keys to what it
// finds, and replaces the file atomically. So, for each key:
// - a key this process wrote wins, even when it wrote the value the file held before, or wrote
//   one and then set the key back: the write was this process's choice;
// - a key it did not write keeps what the other processes saved.
// After a save the store holds the merged values, other processes' keys included.
//
// A file (or its folder) that vanished after this store read or saved it was not emptied by
// anyone's choice: a save then writes every key the store knows, reports the loss, and makes the
// folder again, reported as well.
//
// A file that cannot be parsed, or that is beyond the limits of a settings file (its bytes, its
// keys), is reported with its path and line; it is never written over. A process that changed
// nothing writes nothing, not even to move such a file aside: loading or following it only
// reports it (a store that loads one starts empty). The save of a change moves it aside to
// <path>.corrupt-<n>, under the lock, and the store's last known contents stand in for it.
//
// A file of another version of the format (a later program's) is not damaged, only not this
// program's to read, and this program never writes a file it cannot read whole: it stays byte
// for byte, the store starts empty (or keeps what it has), and a save of a change fails, saying
// why, until the file is removed or replaced by a version this program reads.
//
// A path that holds something the store must not read (a FIFO, socket, device, folder or
// symbolic link, one it may not open) is reported with its path and what it is. The store then
// starts empty and works in memory, and every save fails, reported likewise, until the path
// holds a regular file or nothing: nothing there is ever read, followed or replaced.
//
// The lock of a save counts only while it is the lock at its path (see FileLock), and a save
// holds its folder's lock as well: a save that finds its lock file removed or replaced takes it
// again and merges again, and none replaces a file other than the one its merge was made of, so
// that no other process's save is lost. No descriptor is held on the file, its lock or its folder
// between saves.
//
// The store knows nothing of the object model: what goes wrong is handed, as one line of text,
// to the report function it is given.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/store/FileAccess.h"
#include "settings/store/FileLock.h"
#include "settings/store/SettingsText.h"
#include "settings/store/StoredValues.h"

namespace zrkframe {

using SettingsReport = std::function<void(const std::string& message)>;

// A settings file holds a few keys for a person's choices; one this large is not one, and reading
// it would only take the memory of the process.
inline constexpr std::size_t kDefaultMaxSettingsFileSize = 64u << 20;
// Keys are what the memory of a loaded store grows with; a file of tiny keys within the byte limit
// would hold more than ten million.
inline constexpr std::size_t kDefaultMaxSettingsKeys = 2'000'000;

struct SettingsStoreOptions {
  // How long a save waits for a lock that a live process holds.
  std::chrono::milliseconds lockTimeout{2000};
  std::size_t maxFileSize = kDefaultMaxSettingsFileSize;
  std::size_t maxKeys = kDefaultMaxSettingsKeys;
};

class SettingsStore {
 public:
  // Loads path (a missing file is an empty store; one that cannot be read or parsed, reported,
  // as well).
  static std::unique_ptr<SettingsStore> Open(std::string path, SettingsReport report,
                                             SettingsStoreOptions options = {});

  // Copies min(count, stored) values; answers how many. Nothing stored: 0, values untouched.
  int Read(std::string_view key, int* values, int count) const {
    return ZRKResolvedSettingKey{current_.Find(key)}.Read(values, count);
  }
  // key resolved once, for reading it again with no lookup; it stays valid for the life of the
  // store, whatever the key holds.
  const ZRKResolvedSettingKey* Resolve(std::string_view key) { return current_.Resolve(key); }
  void Write(std::string_view key, const int* values, int count);
  void Remove(std::string_view key);

  void Commit();
  // Back to the values of the last Commit (or of loading); every key this changes counts as
  // written. What a save brought in from other processes since stays: it was not this process's
  // change to undo.
  void Rollback();

  struct SaveResult {
    bool saved = false;
    // The merge brought in values of other processes.
    bool valuesChanged = false;
    // Not saved: what was reported as the reason.
    std::string failure;
  };
  // Nothing written since the last load or save: nothing is read or rewritten.
  SaveResult Save();
  // Applies every key of this store to the file at path (its other keys stay), by the same
  // protocol; this store's own unsaved changes are not affected.
  // False: *failure is what was reported as the reason.
  bool SaveCopy(const std::string& path, std::string* failure) const;

  // Another process may have replaced the file: when it is no longer the one this store last read
  // or wrote, takes what it holds, except for the keys this process changed and has not saved,
  // which keep this process's values, as a save would merge them. Answers whether a value changed.
  // A file that is gone leaves the values as they are; one that cannot be read (damaged, too
  // large, of another version) is reported and left as it is, and the values stay: the next save
  // of a change deals with it.
  bool Refresh();

  // A key whose values changed other than by Write or Remove here (a rollback, or what another
  // process saved, taken in by Refresh or a save's merge): before and now, empty when not stored.
  struct ValueMove {
    std::string key;
    std::optional<std::vector<int>> before;
    std::optional<std::vector<int>> now;
  };
  // The moves since the last call, in the order they were made.
  std::vector<ValueMove> TakeMoved() { return std::exchange(moved_, {}); }
  // How often this store has written its own file: a save that leaves the file as it was writes
  // nothing.
  unsigned long long FileWrites() const { return fileWrites_; }

  const SettingValues& Values() const { return current_.Map(); }
  bool HasUnsavedChanges() const { return !written_.empty(); }
  const std::string& Path() const { return path_; }

 private:
  SettingsStore(std::string path, SettingsReport report, SettingsStoreOptions options);

  enum class DiskState { Parsed, Missing, Corrupt, OtherVersion, Unreadable };
  struct DiskContents {
    DiskState state = DiskState::Missing;
    SettingValues values;
    // Not Parsed or Missing: what is wrong, with the path (and the line).
    std::string problem;
  };
  // What a save holds: the lock file's lock, and the folder's where folders can be locked.
  struct SaveLock {
    FileLock file;
    FileLock folder;
    bool IsHeld() const { return file.IsHeld(); }
  };
  // The locks of path, waiting up to timeout for each; not held, with *error, on failure.
  static SaveLock TakeLocks(const std::string& path, std::chrono::milliseconds timeout, std::string* error);
  // What became of a save under its lock: the file already held its changes, or was replaced
  // with them; the save failed; or the file was found replaced by another process, one whose
  // lock file was removed under it, just before it would have been.
  enum class Outcome { Unchanged, Written, Failed, Overtaken };
  // Hands message to the report function, kept as the reason should the save under way fail.
  void Report(const std::string& message) const;
  // identity, when given, is that of the file read.
  DiskContents ReadDisk(const std::string& path, FileIdentity* identity) const;
  // Moves a corrupt file aside (the lock held) and reports it; false when it stays in place.
  bool KeepAside(const std::string& path, const std::string& problem) const;
  void Load();
  // The folder made, the lock of path taken (waiting up to timeout) and the temporary files of
  // dead writers removed (looked for unless the folder stands as this store's last save left
  // it); not held, and
  // reported, when that fails.
  SaveLock LockForSaving(const std::string& path, std::chrono::milliseconds timeout) const;
  // Runs save under the lock of path, again with the lock taken anew while
  // it answers Overtaken, or Written with the lock found no longer at its path: another process
  // may have saved meanwhile under the lock then at the path, and the next round merges with
  // what it saved. A later round is told so (bool argument true). Answers whether it saved.
  bool UnderLock(const std::string& path, const std::function<Outcome(bool)>& save) const;
  // With the lock held: reports that path, which this store had read or saved, is gone.
  void ReportVanished(const std::string& path) const;
  // Replaces the file at path with text, unless it is found replaced since it was read (as read
  // tells); written, when given, follows the new file.
  Outcome Rewrite(const std::string& path, const std::string& text, FileIdentity* written,
                  const FileIdentity& read) const;
  // With the lock of path held: *merged = what the file holds with the changes applied, what
  // lastKnown gives standing in for a corrupt or missing file; rewrites the file unless that
  // leaves it as it was. identity, when given, follows the file that the merge leaves.
  Outcome MergeWithFile(const std::string& path, const SettingValues& changes,
                        const std::set<std::string, std::less<>>& removed,
                        const std::function<SettingValues()>& lastKnown, FileIdentity* identity,
                        SettingValues* merged) const;
  // Refresh by the lines of the file that differ from current_'s text, which are all that
  // changed: answers whether a value changed, or nullopt when only a full read can tell (a file
  // that cannot be read or parsed there, or whose layout differs), nothing changed then.
  std::optional<bool> RefreshChangedLines();
  // Takes merged, what the file holds after a save, as current_; answers whether it brings in
  // values that other processes saved.
  bool TakeMerged(SettingValues merged);
  // What the file held for key when this process last loaded or saved it; null: nothing.
  const std::vector<int>* Saved(std::string_view key) const;
  // Every key as the file held it then.
  SettingValues SavedValues() const;
  // Adds key to written_, keeping what was saved for it; call before key changes.
  void MarkWritten(std::string_view key);
  // Records what the file holds now (saved; null: nothing) for a key of written_.
  void NoteSavedOfWritten(const std::string& key, const std::vector<int>* saved);
  // Keeps what key holds now for a Rollback, unless it changed already since the last Commit.
  void RememberForRollback(std::string_view key);

  std::string path_;
  SettingsReport report_;
  mutable std::string lastReport_;
  SettingsStoreOptions options_;
  StoredValues current_;
  // What the file held when this process last loaded or saved it, for the keys of written_ only:
  // for every other key it held what current_ holds, so that a store keeps one copy of its
  // values, not two. nullopt: the file held nothing.
  std::map<std::string, std::optional<std::vector<int>>, std::less<>> savedOfWritten_;
  // For each key changed since the last Commit (or loading), what it held then; nullopt: nothing.
  // Only changed keys are kept, so that a Commit costs nothing however large the store is.
  std::map<std::string, std::optional<std::vector<int>>, std::less<>> committed_;
  // The file this store last read or wrote, which spares a save reading it again while no
  // other process has replaced it.
  FileIdentity held_;
  // The file's folder as this store's last replacement of the file left it, which spares the
  // next save looking for dead writers' temporaries while nothing in it has changed.
  mutable std::optional<FolderStamp> folderAfterSave_;
  // The last clean-up of the folder left temporaries of writers that may still be at work.
  mutable bool livingWritersLeft_ = false;
  // This store has read its file or saved it: from then on a missing file or folder vanished.
  bool knownOnDisk_ = false;
  std::set<std::string, std::less<>> written_;
  // The bytes of the file a refresh last read: kept, so that following a large file's changes
  // reuses its memory instead of mapping and faulting in fresh pages at every change.
  std::string refreshBytes_;
  std::vector<ValueMove> moved_;
  mutable unsigned long long fileWrites_ = 0;
};

}  // namespace zrkframe
