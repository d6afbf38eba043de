// Replacing a file so that a reader, or a process that dies at any moment, sees either the old
// file or the new one, whole.
//
// The bytes go to <path>.tmp.<writer> in the same folder (writer: ThisWriter), which is synced,
// renamed over <path>, and then the folder is synced so that the rename itself survives a crash.
// Only one writer at a time may replace a given path (the caller holds the repository lock), but
// a temporary of the path may belong to a writer that is still at work: one whose lock file was
// removed under it. So a temporary goes only when the writer it names is dead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zrkframe {

class FileIdentity;
struct FolderStamp;

enum class Replacement {
  Done,
  // The file is replaced, but its folder could not be synced: a power loss may bring the old
  // one back. *error says why.
  DoneFolderNotSynced,
  // Nothing replaced: just before the rename, mayReplace answered false.
  Overtaken,
  // Nothing replaced; *error says why.
  Failed,
};

// written, when given, is the identity of the new file; *folderAfter, when given, is the stamp of
// the folder as the replacement left it, nullopt when that is not known or the replacement
// failed. mayReplace, when given, is asked last thing before the rename.
Replacement WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                                FileIdentity* written = nullptr,
                                std::optional<FolderStamp>* folderAfter = nullptr,
                                const std::function<bool()>& mayReplace = {});
// Removes the temporary files of path whose writers are dead; call with the lock held. Answers
// whether temporaries of writers that may still run were left.
bool RemoveStaleTemporaries(const std::string& path);

// The steps of WriteFileAtomically at which tests stop or fail a save.
enum class SavePoint { TemporaryCreated, HalfWritten, Synced, Renamed };

// Called at every save point; an answer other than 0 is taken as the errno of a failed write at
// that point. An empty hook removes it. For tests only.
void SetSavePointHookForTesting(std::function<int(SavePoint)> hook);

}  // namespace zrkframe
