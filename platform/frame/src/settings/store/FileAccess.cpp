#include "settings/store/FileAccess.h"

#include <fcntl.h>
#include <unistd.h>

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

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

HeldFile::HeldFile(int fd) : fd_(fd) {
  if (fd_ >= 0 && ::fstat(fd_, &identity_) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
  if (this != &other) {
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
  if (fd_ < 0 || ::stat(path.c_str(), &now) != 0) return false;
  return now.st_dev == identity_.st_dev && now.st_ino == identity_.st_ino &&
         now.st_size == identity_.st_size && SameTime(now.st_mtim, identity_.st_mtim) &&
         SameTime(now.st_ctim, identity_.st_ctim);
}

ReadStatus ReadWholeFile(const std::string& path, std::string* bytes, std::string* error, HeldFile* held) {
  bytes->clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    *error = Describe("cannot open", path, errno);
    return ReadStatus::Failed;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes->append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      *error = Describe("cannot read", path, errno);
      ::close(fd);
      return ReadStatus::Failed;
    }
  }
  if (held != nullptr) {
    *held = HeldFile::Adopt(fd);
  } else {
    ::close(fd);
  }
  return ReadStatus::Read;
}

bool EnsureFolder(const std::string& folder, std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    *error = "cannot create the folder " + folder + ": " + code.message();
    return false;
  }
  return true;
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SyncFolder(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *error = Describe("cannot open the folder", folder, errno);
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) *error = Describe("cannot sync the folder", folder, errno);
  ::close(fd);
  return synced;
}

std::string MoveAside(const std::string& path, std::string* error) {
  // link fails rather than replace an existing name, which rename would not.
  for (unsigned long n = 1;; ++n) {
    std::string keptAs = path + ".corrupt-" + std::to_string(n);
    if (::link(path.c_str(), keptAs.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        *error = Describe("cannot remove", path, errno);
        ::unlink(keptAs.c_str());
        return {};
      }
      SyncFolder(ParentFolder(path), error);
      return keptAs;
    }
    if (errno != EEXIST) {
      *error = Describe("cannot keep aside", path, errno);
      return {};
    }
  }
}

}  // namespace zrkframe
