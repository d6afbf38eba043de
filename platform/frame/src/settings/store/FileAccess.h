// The plain file operations of the settings store, with errors as text for the log.
#pragma once

#include <string>

namespace zrkframe {

enum class ReadStatus { Read, Missing, Failed };

ReadStatus ReadWholeFile(const std::string& path, std::string* bytes, std::string* error);

// Creates folder and its missing parents.
bool EnsureFolder(const std::string& folder, std::string* error);
std::string ParentFolder(const std::string& path);
bool SyncFolder(const std::string& folder, std::string* error);

// Renames path to the first free <path>.corrupt-<n> (n from 1), never replacing an earlier copy;
// the bytes stay as they were. Answers the new path, empty on failure.
std::string MoveAside(const std::string& path, std::string* error);

}  // namespace zrkframe
