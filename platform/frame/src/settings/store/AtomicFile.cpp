#include "settings/store/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "settings/store/FileAccess.h"
#include "settings/store/FileOperations.h"

namespace zrkframe {

namespace {

std::function<int(SavePoint)>& SavePointHook() {
  static std::function<int(SavePoint)> hook;
  return hook;
}

int PassSavePoint(SavePoint point) {
  const auto& hook = SavePointHook();
  return hook ? hook(point) : 0;
}

constexpr std::string_view kTemporaryInfix = ".tmp.";

// Answers 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = CurrentFileOperations().write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

// The steps up to a synced temporary file; answers 0 or an errno.
int WriteTemporary(int fd, std::string_view bytes) {
  int failure = PassSavePoint(SavePoint::TemporaryCreated);
  // One write: bytes split off a page boundary make ext4's fsync of the file slower. Only a test
  // that stops a save half-way has them in two.
  if (failure == 0 && SavePointHook()) {
    const std::string_view firstHalf = bytes.substr(0, bytes.size() / 2);
    failure = WriteAll(fd, firstHalf);
    if (failure == 0) failure = PassSavePoint(SavePoint::HalfWritten);
    bytes.remove_prefix(firstHalf.size());
  }
  if (failure == 0) failure = WriteAll(fd, bytes);
  if (failure == 0 && CurrentFileOperations().fsync(fd) != 0) failure = errno;
  if (failure == 0) failure = PassSavePoint(SavePoint::Synced);
  return failure;
}

bool IsTemporaryOf(std::string_view entry, std::string_view fileName) {
  if (!entry.starts_with(fileName)) return false;
  entry.remove_prefix(fileName.size());
  if (!entry.starts_with(kTemporaryInfix)) return false;
  entry.remove_prefix(kTemporaryInfix.size());
  if (entry.empty()) return false;
  for (const char c : entry) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

void SetSavePointHookForTesting(std::function<int(SavePoint)> hook) { SavePointHook() = std::move(hook); }

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         HeldFile* held, std::optional<FolderStamp>* folderAfter) {
  if (folderAfter != nullptr) folderAfter->reset();
  const std::string temporary = path + std::string(kTemporaryInfix) + std::to_string(::getpid());
  // O_EXCL: nothing at the name is followed or written through. Something there is a temporary
  // of a writer that died with this process's pid, left by a save that had no reason to clean up:
  // it goes as the clean-up would have removed it.
  int fd = OpenRegularFile(temporary, O_WRONLY | O_CREAT | O_EXCL, error);
  if (fd < 0 && errno == EEXIST) {
    RemoveStaleTemporaries(path);
    fd = OpenRegularFile(temporary, O_WRONLY | O_CREAT | O_EXCL, error);
  }
  if (fd < 0) return false;
  int failure = WriteTemporary(fd, bytes);
  if (failure == 0 && CurrentFileOperations().rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    *error = "cannot write " + temporary + ": " + std::strerror(failure);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  // Taken after the rename, which changes the file's change time.
  HeldFile written = HeldFile::Adopt(fd);
  // The replaced file, held open until now, is freed before the folder is synced: on a busy
  // ext4 disk, freeing it after the sync waits for a journal commit of its own.
  if (held != nullptr) *held = HeldFile();
  failure = PassSavePoint(SavePoint::Renamed);
  if (failure != 0) {
    *error = "cannot sync the folder of " + path + ": " + std::strerror(failure);
    return false;
  }
  if (!SyncFolder(ParentFolder(path), error, folderAfter)) return false;
  if (held != nullptr) *held = std::move(written);
  return true;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = ParentFolder(path);
  const std::string fileName = path.substr(path.rfind('/') + 1);
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    if (IsTemporaryOf(entry->d_name, fileName)) ::unlinkat(::dirfd(directory), entry->d_name, 0);
  }
  ::closedir(directory);
}

}  // namespace zrkframe
