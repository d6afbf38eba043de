// Whole files and folder listings, for what a test or a benchmark reads back from disk.
#pragma once

#include <string>
#include <vector>

namespace zrksupport {

// Empty when the file cannot be read.
std::string ReadFileBytes(const std::string& path);
// False when the file cannot be written whole.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
bool MakeFolders(const std::string& path);
// Names of the entries of folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace zrksupport
