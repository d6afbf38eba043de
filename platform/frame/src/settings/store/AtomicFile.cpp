#include "settings/store/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "settings/store/FileAccess.h"
#include "settings/store/FileOperations.h"
#include "settings/store/WriterIdentity.h"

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

// The writer that entry, a temporary of fileName, names; empty when entry is none.
std::string_view TemporaryWriter(std::string_view entry, std::string_view fileName) {
  if (!entry.starts_with(fileName)) return {};
  entry.remove_prefix(fileName.size());
  if (!entry.starts_with(kTemporaryInfix)) return {};
  entry.remove_prefix(kTemporaryInfix.size());
  return IsWriterIdentity(entry) ? entry : std::string_view();
}

}  // namespace

void SetSavePointHookForTesting(std::function<int(SavePoint)> hook) { SavePointHook() = std::move(hook); }

Replacement WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                                FileIdentity* written, std::optional<FolderStamp>* folderAfter,
                                const std::function<bool()>& mayReplace) {
  if (folderAfter != nullptr) folderAfter->reset();
  const FileOperations& operations = CurrentFileOperations();
  const std::string temporary = path + std::string(kTemporaryInfix) + ThisWriter();
  // O_EXCL: nothing at the name is followed or written through. Something there carries this
  // process's identity: a save of this process that failed half-way left it.
  int fd = OpenRegularFile(temporary, O_WRONLY | O_CREAT | O_EXCL, error);
  if (fd < 0 && errno == EEXIST) {
    operations.unlink(temporary.c_str());
    fd = OpenRegularFile(temporary, O_WRONLY | O_CREAT | O_EXCL, error);
  }
  if (fd < 0) return Replacement::Failed;
  int failure = WriteTemporary(fd, bytes);
  const bool overtaken = failure == 0 && mayReplace && !mayReplace();
  if (failure == 0 && !overtaken && operations.rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0 || overtaken) {
    if (failure != 0) *error = "cannot write " + temporary + ": " + std::strerror(failure);
    ::close(fd);
    operations.unlink(temporary.c_str());
    return overtaken ? Replacement::Overtaken : Replacement::Failed;
  }
  // Taken after the rename, which changes the file's change time.
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  ::close(fd);
  if (written != nullptr) *written = known ? FileIdentity::Of(status) : FileIdentity();
  failure = PassSavePoint(SavePoint::Renamed);
  if (failure != 0) {
    *error = "cannot sync the folder of " + path + ": " + std::strerror(failure);
    return Replacement::DoneFolderNotSynced;
  }
  return SyncFolder(ParentFolder(path), error, folderAfter) ? Replacement::Done
                                                            : Replacement::DoneFolderNotSynced;
}

bool RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = ParentFolder(path);
  const std::string fileName = path.substr(path.rfind('/') + 1);
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return false;
  std::vector<std::string> stale;
  bool liveLeft = false;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view writer = TemporaryWriter(entry->d_name, fileName);
    if (writer.empty() || writer == ThisWriter()) continue;
    if (MayBeRunning(writer)) {
      liveLeft = true;
    } else {
      stale.push_back(folder + "/" + entry->d_name);
    }
  }
  ::closedir(directory);
  for (const std::string& temporary : stale) CurrentFileOperations().unlink(temporary.c_str());
  return liveLeft;
}

}  // namespace zrkframe
