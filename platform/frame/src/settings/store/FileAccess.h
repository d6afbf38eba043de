// The plain file operations of the settings store, with errors as text for the log.
#pragma once

#include <sys/stat.h>

#include <string>

namespace zrkframe {

// A file kept open, so that its inode number cannot pass to another file. While its path still
// shows that inode with the same size and change times, nobody has replaced or rewritten it.
class HeldFile {
 public:
  HeldFile() = default;
  HeldFile(HeldFile&& other) noexcept;
  HeldFile& operator=(HeldFile&& other) noexcept;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile();

  // Takes over fd, an open file.
  static HeldFile Adopt(int fd);
  bool IsStillAt(const std::string& path) const;

 private:
  explicit HeldFile(int fd);

  int fd_ = -1;
  struct stat identity_ {};
};

enum class ReadStatus { Read, Missing, Failed };

// Reads path from start to end. held, when given, keeps the file that was read.
ReadStatus ReadWholeFile(const std::string& path, std::string* bytes, std::string* error,
                         HeldFile* held = nullptr);

// Creates folder and its missing parents.
bool EnsureFolder(const std::string& folder, std::string* error);
std::string ParentFolder(const std::string& path);
bool SyncFolder(const std::string& folder, std::string* error);

// Renames path to the first free <path>.corrupt-<n> (n from 1), never replacing an earlier copy;
// the bytes stay as they were. Answers the new path, empty on failure.
std::string MoveAside(const std::string& path, std::string* error);

}  // namespace zrkframe
