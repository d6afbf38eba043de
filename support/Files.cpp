/*
 * Helpers without shared state for whole files and folders; a path that cannot be opened shows as
 * an empty result or false.
 */
#include "Files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zrksupport {

namespace fs = std::filesystem;

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still gives
  // false.
  out.close();
  return !out.fail();
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool MakeFolders(const std::string& path) {
  std::error_code code;
  fs::create_directories(path, code);
  return !code;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code code;
  // A folder that cannot be opened gives the end iterator, hence an empty list.
  for (const auto& entry : fs::directory_iterator(folder, code)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zrksupport
