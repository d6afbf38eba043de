// The copies of a repository's file kept beside it: the store moves a file it cannot parse aside
// as FILE.corrupt-N, and a restore keeps the state it replaces as FILE.replaced-N. They
// are listed, read and brought back here, never renamed: the live file may be open in other
// processes, which follow it, so a restore is a new state of the repository, written and saved
// through it (its lock, its merge, its save).
//
// Whatever stands beside the file may have been put there by someone else: a copy is read only
// when it is a regular file within the size limit of a settings file; a link, a FIFO, a device, a
// folder or a larger file is listed as unusable and never opened.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKSettingChange.h"
#include "ZRKTypes.h"

#include <string>
#include <vector>

class ZRKSettingRepository;
class ZRKSysPreferenceRepository;

// One copy beside a repository's file, as listing found it.
struct ZRKKeptAsideCopy {
  // Where it stands.
  std::string path;
  // Kept by a restore (FILE.replaced-N), else by the store (FILE.corrupt-N).
  bool replaced = false;
  // The N of its name.
  unsigned long number = 0;
  // When it was last modified, in seconds since the epoch.
  long long modifiedSeconds = 0;
  // Its size in bytes, as the folder tells it.
  long long size = 0;
  // A regular file within the size limit, which is read.
  bool usable = false;
  // Not usable: what stands there. Usable but not parsed whole: the first line that failed.
  std::string problem;
  // Usable and parsed whole.
  bool parses = false;
};

// What a copy holds.
struct ZRKKeptAsideContents {
  // The copy could be read.
  bool read = false;
  // Not read: why.
  std::string problem;
  // Every key line that parses; the first line may be missing or damaged.
  ZRKSettingEntries entries;
  // "line N: why" for each line left out.
  std::vector<std::string> skippedLines;
};

// What a restore did.
struct ZRKRestoreResult {
  // Where the state that the restore replaced was kept; empty when nothing was kept.
  std::string keptAside;
  // What the restore changed, from the repository's state before it.
  std::vector<ZRKSettingChange> changes;
  // What the copy held.
  ZRKKeptAsideContents restored;
  // Empty on success.
  std::string failure;
};

// Listing, reading and restoring the copies.
class ZRK_FRAME_API ZRKKeptAsideCopies {
 public:
  // The copies kept beside repositoryFile, by kind (the store's first) and number.
  static std::vector<ZRKKeptAsideCopy> List(const std::string& repositoryFile);
  // The keys of a usable copy; the lines that do not parse are left out and named.
  static ZRKKeptAsideContents Read(const ZRKKeptAsideCopy& copy);
  // Keeps the repository's state aside as the next FILE.replaced-N, then makes the copy's
  // keys its state (the keys it does not hold removed) with one modification event, and saves.
  // S_OK; E_FAIL with result->failure when the copy cannot be read, the state cannot be kept
  // aside (nothing changed then), or the save fails (the new state then waits in memory).
  static HRESULT Restore(ZRKSettingRepository& repository, const ZRKKeptAsideCopy& copy,
                         ZRKRestoreResult* result);
  // As the other Restore, for a preference repository.
  static HRESULT Restore(ZRKSysPreferenceRepository& repository, const ZRKKeptAsideCopy& copy,
                         ZRKRestoreResult* result);
};
