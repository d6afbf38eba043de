#include "settings/store/FileAccess.h"

#include "settings/store/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zrkframe {

namespace {

std::string Describe(const std::string& what, const std::string& path, int errorNumber) {
  return what + " " + path + ": " + std::strerror(errorNumber);
}

// Nanoseconds count too: two writes within one second would otherwise look like the same time.
bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::string NotARegularFile(const std::string& path, mode_t mode) {
  return path + " is " + DescribeFileKind(mode) + ", not a regular file";
}

// What a file read in pieces is read in: large enough that a read costs little against what
// parsing the piece costs, small against a large file.
constexpr std::size_t kPieceSize = 1u << 20;
constexpr std::size_t kSmallestPiece = 64u << 10;

std::string TooLarge(const std::string& path, std::size_t maxSize) {
  return path + " is larger than " + std::to_string(maxSize) + " bytes, the limit for a settings file";
}

// Reads what fd holds from its current offset to its end into *bytes, up to maxSize bytes; answers
// 0, an errno, or EFBIG past the limit. Read straight into the string, which starts one byte
// larger than expected, so that a file of the size its status gave is read with no copy and the
// read that meets its end needs no more room.
int ReadToEnd(int fd, std::size_t maxSize, std::size_t expected, std::string* bytes) {
  // With 100 bytes expected the buffer is 101: the first read can fill 100, and the next has one
  // byte of room in which to meet the end. With no room at all, read would answer 0 and look like
  // the end.
  bytes->resize(std::min(expected, maxSize) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes->size()) {
      // The buffer may grow to maxSize + 1, so a file of exactly maxSize bytes still reaches its
      // end, while one byte more fills the buffer and is refused here.
      if (used > maxSize) return EFBIG;
      bytes->resize(std::min(used * 2, maxSize + 1));
    }
    const ssize_t count = ::read(fd, bytes->data() + used, bytes->size() - used);
    if (count > 0) {
      used += static_cast<std::size_t>(count);
    } else if (count == 0) {
      if (used > maxSize) return EFBIG;
      bytes->resize(used);
      return 0;
    } else if (errno != EINTR) {
      // After EINTR the loop reads again with used unchanged, so nothing is lost or read twice.
      return errno;
    }
  }
}

}  // namespace

FileIdentity FileIdentity::Of(const struct stat& status) {
  FileIdentity identity;
  identity.kind_ = Kind::File;
  identity.status_ = status;
  return identity;
}

FileIdentity FileIdentity::Absent() {
  FileIdentity identity;
  identity.kind_ = Kind::Absent;
  return identity;
}

bool FileIdentity::IsStillAt(const std::string& path) const {
  struct stat now {};
  // lstat: a link put in the file's place is not the file, even when it leads to it.
  const bool found = ::lstat(path.c_str(), &now) == 0;
  if (kind_ == Kind::Absent) return !found && errno == ENOENT;
  if (kind_ == Kind::Unknown || !found) return false;
  return now.st_dev == status_.st_dev && now.st_ino == status_.st_ino && now.st_size == status_.st_size &&
         SameTime(now.st_mtim, status_.st_mtim) && SameTime(now.st_ctim, status_.st_ctim);
}

const char* DescribeFileKind(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return "a regular file";
    case S_IFDIR: return "a folder";
    case S_IFLNK: return "a symbolic link";
    case S_IFIFO: return "a FIFO";
    case S_IFSOCK: return "a socket";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    default: return "a file of unknown kind";
  }
}

int OpenRegularFile(const std::string& path, int flags, std::string* error, struct stat* status) {
  const int fd = CurrentFileOperations().open(path.c_str(),
                                              flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  struct stat found {};
  if (fd < 0) {
    const int openError = errno;
    // The open says ELOOP, ENXIO or EISDIR; what stands there tells the user more.
    if (openError != ENOENT && ::lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
      *error = NotARegularFile(path, found.st_mode);
    } else {
      *error = Describe("cannot open", path, openError);
    }
    errno = openError;
    return -1;
  }
  // What an exclusive create opens is the regular file it has just made.
  if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL) && status == nullptr) return fd;
  if (::fstat(fd, &found) != 0) {
    const int statError = errno;
    *error = Describe("cannot examine", path, statError);
    ::close(fd);
    errno = statError;
    return -1;
  }
  if (!S_ISREG(found.st_mode)) {
    *error = NotARegularFile(path, found.st_mode);
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if (status != nullptr) *status = found;
  return fd;
}

namespace {

// Opens the regular file at path and has read take what it holds (read: fd, size by its status
// -> 0, an errno, or EFBIG past maxSize), with the errors ReadWholeFile tells of.
template <class Read>
ReadStatus ReadRegularFile(const std::string& path, std::size_t maxSize, std::string* error,
                           FileIdentity* identity, Read read) {
  struct stat status {};
  const int fd = OpenRegularFile(path, O_RDONLY, error, &status);
  if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  const std::size_t size = static_cast<std::size_t>(status.st_size);
  const int failure = size > maxSize ? EFBIG : read(fd, size);
  ::close(fd);
  if (failure != 0) {
    *error = failure == EFBIG ? TooLarge(path, maxSize) : Describe("cannot read", path, failure);
    return failure == EFBIG ? ReadStatus::TooLarge : ReadStatus::Failed;
  }
  if (identity != nullptr) *identity = FileIdentity::Of(status);
  return ReadStatus::Read;
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxSize, std::string* bytes, std::string* error,
                         FileIdentity* identity) {
  bytes->clear();
  const ReadStatus status = ReadRegularFile(path, maxSize, error, identity, [&](int fd, std::size_t size) {
    return ReadToEnd(fd, maxSize, size, bytes);
  });
  if (status != ReadStatus::Read) bytes->clear();
  return status;
}

ReadStatus ReadFileInPieces(const std::string& path, std::size_t maxSize,
                            const std::function<bool(std::string_view)>& take, std::string* error,
                            FileIdentity* identity) {
  return ReadRegularFile(path, maxSize, error, identity, [&](int fd, std::size_t size) {
    // One byte over the size the status gave, so that a file whose size it is reads in one piece.
    std::string piece(std::clamp<std::size_t>(size + 1, kSmallestPiece, kPieceSize), '\0');
    for (std::size_t total = 0;;) {
      const ssize_t count = ::read(fd, piece.data(), piece.size());
      if (count == 0) return 0;
      if (count < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      total += static_cast<std::size_t>(count);
      if (total > maxSize) return EFBIG;
      if (!take(std::string_view(piece.data(), static_cast<std::size_t>(count)))) return 0;
    }
  });
}

bool EnsureFolder(const std::string& folder, std::string* error, bool* created) {
  if (created != nullptr) *created = false;
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return true;
    *error = "cannot create the folder " + folder + ": it is " + DescribeFileKind(status.st_mode);
    return false;
  }
  if (errno != ENOENT) {
    *error = Describe("cannot create the folder", folder, errno);
    return false;
  }
  const std::string parent = ParentFolder(folder);
  if (parent != folder && !EnsureFolder(parent, error)) return false;
  if (CurrentFileOperations().mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    *error = Describe("cannot create the folder", folder, errno);
    return false;
  }
  // A new folder survives a power loss only once the entry naming it is on the disk.
  if (!SyncFolder(parent, error)) return false;
  if (created != nullptr) *created = true;
  return true;
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "settings" gives ".", "/settings" gives "/" and "/a/b" gives "/a", so the result can always be
  // opened as a folder.
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

FolderStamp FolderStamp::Of(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_mtim, status.st_ctim};
}

bool FolderStamp::operator==(const FolderStamp& other) const {
  return device == other.device && inode == other.inode && SameTime(modified, other.modified) &&
         SameTime(changed, other.changed);
}

std::optional<FolderStamp> StampFolder(const std::string& folder) {
  struct stat status {};
  // stat, unlike the lstat used for files, follows a link, as the open in SyncFolder does: both
  // stamp the folder that the path leads to.
  if (::stat(folder.c_str(), &status) != 0) return std::nullopt;
  return FolderStamp::Of(status);
}

bool SyncFolder(const std::string& folder, std::string* error, std::optional<FolderStamp>* stamp) {
  const FileOperations& operations = CurrentFileOperations();
  const int fd = operations.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    *error = Describe("cannot open the folder", folder, errno);
    return false;
  }
  const bool synced = operations.fsync(fd) == 0;
  if (!synced) *error = Describe("cannot sync the folder", folder, errno);
  // Taken through the descriptor just synced, so the stamp is of that very folder even if another
  // has since taken its name. A failed fstat costs only the stamp, not the success of the sync.
  if (stamp != nullptr) {
    struct stat status {};
    *stamp = synced && ::fstat(fd, &status) == 0 ? std::optional(FolderStamp::Of(status)) : std::nullopt;
  }
  ::close(fd);
  return synced;
}

std::string MoveAside(const std::string& path, std::string* error) {
  const FileOperations& operations = CurrentFileOperations();
  // link fails rather than replace an existing name, which rename would not.
  for (unsigned long n = 1;; ++n) {
    std::string keptAs = KeptAsidePath(path, n);
    if (operations.link(path.c_str(), keptAs.c_str()) == 0) {
      if (operations.unlink(path.c_str()) != 0) {
        *error = Describe("cannot remove", path, errno);
        operations.unlink(keptAs.c_str());
        return {};
      }
      // Unsynced, a power loss could bring back the file that failed, under its own name: what
      // went wrong goes to *error, and the file is aside all the same.
      SyncFolder(ParentFolder(path), error);
      return keptAs;
    }
    if (errno != EEXIST) {
      *error = Describe("cannot keep aside", path, errno);
      return {};
    }
  }
}

std::string KeptAsidePath(const std::string& path, unsigned long n) {
  return path + ".corrupt-" + std::to_string(n);
}

}  // namespace zrkframe
