// The plain file operations of the settings store, with errors as text for the log.
//
// Whatever sits at a path in the settings folder may have been put there by someone else, so
// nothing here follows a symbolic link or blocks on opening, and what was opened is checked to be
// a regular file before a byte of it is read: a FIFO, socket, device, folder or link is reported
// by its kind and left alone.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zrkframe {

// What a file was when it was read or written: its identity, size and times. While its path
// still shows the same, nobody has replaced or rewritten it. No descriptor is kept: an open file
// would keep a removed folder alive unseen and its file system busy. Should the inode of a replaced
// file pass to a new one, the new one's change time still tells it apart.
class FileIdentity {
 public:
  // Of no file: IsStillAt answers false.
  FileIdentity() = default;
  static FileIdentity Of(const struct stat& status);
  // Of nothing at a path: IsStillAt answers whether nothing is there still.
  static FileIdentity Absent();
  bool IsStillAt(const std::string& path) const;

 private:
  enum class Kind { Unknown, File, Absent } kind_ = Kind::Unknown;
  struct stat status_ {};
};

enum class ReadStatus { Read, Missing, TooLarge, Failed };

// Reads the regular file at path from start to end; anything else at path, or a file of more
// than maxSize bytes (TooLarge), fails with *error naming the path and what is wrong. identity,
// when given, is that of the file that was read.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxSize, std::string* bytes, std::string* error,
                         FileIdentity* identity = nullptr);

// ReadWholeFile, but what the file holds goes to take piece by piece, as it is read, and no more
// than one piece is held at a time; take answers false to stop reading.
ReadStatus ReadFileInPieces(const std::string& path, std::size_t maxSize,
                            const std::function<bool(std::string_view)>& take, std::string* error,
                            FileIdentity* identity = nullptr);

// Opens path with flags (and mode, for O_CREAT) plus no-follow and non-blocking, and keeps it open
// only when it is a regular file, whose status goes to *status. -1 on failure, with errno ENOENT
// when nothing is at path, else *error naming the path and, for anything but a regular file, its
// kind.
int OpenRegularFile(const std::string& path, int flags, std::string* error, struct stat* status = nullptr);

// "a FIFO", "a folder", ... for what mode describes.
const char* DescribeFileKind(mode_t mode);

// Creates folder and its missing parents, each made durable (the folder holding it synced);
// *created, when given, tells whether folder was missing.
bool EnsureFolder(const std::string& folder, std::string* error, bool* created = nullptr);
std::string ParentFolder(const std::string& path);

// A folder's identity and times: every entry made, removed or renamed in it moves its times, so
// two equal stamps of a folder tell that nothing in it changed in between.
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};

  static FolderStamp Of(const struct stat& status);
  bool operator==(const FolderStamp& other) const;
};

// nullopt when folder cannot be examined.
std::optional<FolderStamp> StampFolder(const std::string& folder);
// *stamp, when given, is the folder's stamp as the sync left it, nullopt when it is not known.
bool SyncFolder(const std::string& folder, std::string* error, std::optional<FolderStamp>* stamp = nullptr);

// Renames path to the first free KeptAsidePath(path, n), n from 1, never replacing an earlier
// copy; the bytes stay as they were. Answers the new path, empty on failure, when the file stays
// where it was. Moved but with its folder not synced, *error says so.
std::string MoveAside(const std::string& path, std::string* error);
// <path>.corrupt-<n>: the n-th copy of path kept aside.
std::string KeptAsidePath(const std::string& path, unsigned long n);

}  // namespace zrkframe
