#include "HistoryFile.h"

#include "PlainFile.h"
#include "PrintableText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zrkframe::host {

namespace {

std::string AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

std::string HistoryPath() {
  std::string folder = AbsoluteFolder("XDG_STATE_HOME");
  if (folder.empty()) {
    const std::string home = AbsoluteFolder("HOME");
    if (home.empty()) return {};
    folder = home + "/.local/state";
  }
  return folder + "/zrktolvane/history";
}

bool IsHistoryLine(const std::string& line) {
  return line.find_first_not_of(" \t") != std::string::npos && FirstUnprintable(line) == std::string::npos;
}

std::vector<std::string> LoadHistory(const std::string& path, std::string* problem) {
  problem->clear();
  // Never through a link, and never blocked by a FIFO someone left in its place.
  std::string content;
  const int fd = OpenPlainFile(path, O_RDONLY, 0, problem);
  if (fd < 0) {
    if (errno == ENOENT) problem->clear();
    return {};
  }
  ReadAtMost(fd, kHistoryFileLimit, &content, problem);
  close(fd);
  if (!problem->empty()) return {};
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = content.substr(start, end - start);
    if (IsHistoryLine(line)) lines.push_back(std::move(line));
  }
  if (lines.size() > kHistoryLines) lines.erase(lines.begin(), lines.end() - kHistoryLines);
  return lines;
}

bool SaveHistory(const std::string& path, const std::vector<std::string>& lines, std::string* problem) {
  problem->clear();
  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  // The folders above are the user's; only the history's own folder is made private, when it
  // is made here: a folder that was there keeps its mode.
  std::filesystem::create_directories(folder.parent_path(), error);
  if (error || (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)) {
    *problem = "cannot make " + folder.string() + ": " + (error ? error.message() : std::strerror(errno));
    return false;
  }
  // Never through a link: whatever it points to is left as it was.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd < 0) {
    *problem =
        folder.string() + (errno == ELOOP || errno == ENOTDIR ? " is not a folder of its own (a link?)"
                                                              : std::string(": ") + std::strerror(errno));
    return false;
  }
  std::string bytes;
  const std::size_t first = lines.size() > kHistoryLines ? lines.size() - kHistoryLines : 0;
  for (std::size_t i = first; i < lines.size(); ++i) bytes += lines[i] + '\n';
  const std::string name = file.filename().string();
  const std::string temporary = name + ".new-" + std::to_string(getpid());
  // What a process of the same number left behind is ours to remove; the new file is created,
  // never opened where it stands.
  unlinkat(folderFd, temporary.c_str(), 0);
  const int fd =
      openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    *problem = "cannot write " + (folder / temporary).string() + ": " + std::strerror(errno);
    close(folderFd);
    return false;
  }
  const bool written = WriteAll(fd, bytes);
  const int writeError = errno;
  const bool saved =
      close(fd) == 0 && written && renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) == 0;
  if (!saved) {
    *problem = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
    unlinkat(folderFd, temporary.c_str(), 0);
  }
  close(folderFd);
  return saved;
}

}  // namespace zrkframe::host
