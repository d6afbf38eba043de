/*
 * Picks a base folder, makes a uniquely named one in it and deletes that tree on destruction. A
 * non-empty path_ marks ownership: it is set only after mkdtemp succeeds, and without it the
 * destructor does nothing. Errors during removal are ignored.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zrksupport {

namespace fs = std::filesystem;

namespace {

std::string FolderBase(TemporaryFolder::Medium medium) {
  std::error_code code;
  if (medium == TemporaryFolder::Medium::Memory && fs::is_directory("/dev/shm", code) &&
      ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return base != nullptr && *base != '\0' ? base : "/tmp";
}

void MakeWritable(const std::string& root) {
  std::error_code code;
  // The root comes first, as the iterator cannot list a folder it may not read.
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, code);
  for (auto it = fs::recursive_directory_iterator(root, code);
       !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
    // Runs before the iterator enters the folder. Links are skipped because permissions would
    // follow them to their target.
    if (it->is_directory(code) && !it->is_symlink(code))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, code);
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix, Medium medium) {
  std::string pattern = FolderBase(medium) + "/" + prefix + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    failure_ = "cannot make a temporary folder " + pattern + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  MakeWritable(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace zrksupport
