// Replacing a file so that a reader, or a process that dies at any moment, sees either the old
// file or the new one, whole.
//
// The bytes go to <path>.tmp.<pid> in the same folder, which is synced, renamed over <path>, and
// then the folder is synced so that the rename itself survives a crash. Only one writer at a
// time may use a given path (the caller holds the repository lock), so any temporary file of the
// path found while writing was left by a writer that died, and can go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zrkframe {

class HeldFile;
struct FolderStamp;

// held, when given, keeps the new file; *folderAfter, when given, is the stamp of the folder as
// the replacement left it, nullopt when that is not known or the replacement failed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         HeldFile* held = nullptr, std::optional<FolderStamp>* folderAfter = nullptr);
// Removes every <path>.tmp.<digits>; call with the lock held.
void RemoveStaleTemporaries(const std::string& path);

// The steps of WriteFileAtomically at which tests stop or fail a save.
enum class SavePoint { TemporaryCreated, HalfWritten, Synced, Renamed };

// Called at every save point; an answer other than 0 is taken as the errno of a failed write at
// that point. An empty hook removes it. For tests only.
void SetSavePointHookForTesting(std::function<int(SavePoint)> hook);

}  // namespace zrkframe
