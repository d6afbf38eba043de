/*
 * Opens and reads files, syncs folders and moves files aside, turning each errno into text for the
 * caller. A read goes from OpenRegularFile, which checks the kind, to ReadToEnd, which enforces
 * the size limit, and the descriptor then passes to a HeldFile if the caller wants to notice a
 * later replacement. SyncFolder and StampFolder both give a FolderStamp, so one taken at a sync
 * can be compared with a later one. Opens and the folder's fsync go through CurrentFileOperations,
 * while reads and status calls go straight to the system.
 */
#include "settings/store/FileAccess.h"

#include "settings/store/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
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

HeldFile::HeldFile(int fd) : fd_(fd) {
  // Without an identity there is nothing to compare later, so the object becomes an empty one, for
  // which IsStillAt answers false and the caller reads the file again.
  if (fd_ >= 0 && ::fstat(fd_, &identity_) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

// The source is left with -1, so that only one of the two destructors closes the descriptor.
HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
  if (this != &other) {
    // The file held before is let go here; WriteFileAtomically relies on this when it assigns an
    // empty HeldFile to free the replaced file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    identity_ = other.identity_;
  }
  return *this;
}

HeldFile::~HeldFile() {
  if (fd_ >= 0) ::close(fd_);
}

HeldFile HeldFile::Adopt(int fd) { return HeldFile(fd); }

bool HeldFile::IsStillAt(const std::string& path) const {
  struct stat now {};
  // lstat: a link put in the file's place is not the file, even when it leads to it.
  if (fd_ < 0 || ::lstat(path.c_str(), &now) != 0) return false;
  // Device and inode tell a replaced file, size and times one rewritten in place. The change time
  // also moves when only the mode, owner or link count changes, which costs no more than another
  // read.
  return now.st_dev == identity_.st_dev && now.st_ino == identity_.st_ino &&
         now.st_size == identity_.st_size && SameTime(now.st_mtim, identity_.st_mtim) &&
         SameTime(now.st_ctim, identity_.st_ctim);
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
  // O_NONBLOCK keeps the open of a FIFO from waiting for its other end, and O_CLOEXEC keeps the
  // descriptor out of programs this process starts. The mode 0666 is narrowed by the umask and
  // matters only when a file is created.
  const int fd =
      CurrentFileOperations().open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  struct stat found {};
  if (fd < 0) {
    const int openError = errno;
    // The open says ELOOP, ENXIO or EISDIR; what stands there tells the user more.
    if (openError != ENOENT && ::lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
      *error = NotARegularFile(path, found.st_mode);
    } else {
      *error = Describe("cannot open", path, openError);
    }
    // lstat and the building of the text may have changed errno, and callers decide by it:
    // ReadWholeFile looks for ENOENT, WriteFileAtomically for EEXIST.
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
    // The fstat succeeded and left no errno of its own; EINVAL keeps a stale ENOENT from passing
    // this off as a missing file.
    errno = EINVAL;
    return -1;
  }
  if (status != nullptr) *status = found;
  return fd;
}

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxSize, std::string* bytes, std::string* error,
                         HeldFile* held) {
  bytes->clear();
  struct stat status {};
  const int fd = OpenRegularFile(path, O_RDONLY, error, &status);
  if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  // Refuses a large file before any memory is taken for it. One that grows after this check is
  // still stopped by the limit in ReadToEnd.
  int failure = static_cast<std::size_t>(status.st_size) > maxSize ? EFBIG : 0;
  if (failure == 0) {
    failure = ReadToEnd(fd, maxSize, static_cast<std::size_t>(status.st_size), bytes);
  }
  if (failure != 0) {
    *error = failure == EFBIG ? TooLarge(path, maxSize) : Describe("cannot read", path, failure);
    // A failed read may have left part of the file in *bytes; callers get all of it or nothing.
    bytes->clear();
    ::close(fd);
    return ReadStatus::Failed;
  }
  if (held != nullptr) {
    *held = HeldFile::Adopt(fd);
  } else {
    ::close(fd);
  }
  return ReadStatus::Read;
}

bool EnsureFolder(const std::string& folder, std::string* error, bool* created) {
  std::error_code code;
  const bool made = std::filesystem::create_directories(folder, code);
  // create_directories answers false without an error when the folder was already there, so that
  // case succeeds with *created false.
  if (created != nullptr) *created = made && !code;
  if (code) {
    *error = "cannot create the folder " + folder + ": " + code.message();
    return false;
  }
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
  // link fails rather than replace an existing name, which rename would not.
  for (unsigned long n = 1;; ++n) {
    std::string keptAs = path + ".corrupt-" + std::to_string(n);
    if (::link(path.c_str(), keptAs.c_str()) == 0) {
      // Until this unlink both names lead to the same file. If it fails, the new name is taken
      // back and the file stands at path alone, as before.
      if (::unlink(path.c_str()) != 0) {
        *error = Describe("cannot remove", path, errno);
        ::unlink(keptAs.c_str());
        return {};
      }
      // The move stands even if this sync fails, so callers must judge by the returned name and
      // not by *error.
      SyncFolder(ParentFolder(path), error);
      return keptAs;
    }
    // EEXIST means the number is taken: with .corrupt-1 and .corrupt-2 present, the third round
    // makes .corrupt-3. Other errors would recur with every number, so they end the loop.
    if (errno != EEXIST) {
      *error = Describe("cannot keep aside", path, errno);
      return {};
    }
  }
}

}  // namespace zrkframe
