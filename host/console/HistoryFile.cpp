#include "HistoryFile.h"

#include "PlainFile.h"
#include "PrintableText.h"

#include <fcntl.h>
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
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    *problem = "cannot make " + folder.string() + ": " + error.message();
    return false;
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  std::string bytes;
  const std::size_t first = lines.size() > kHistoryLines ? lines.size() - kHistoryLines : 0;
  for (std::size_t i = first; i < lines.size(); ++i) bytes += lines[i] + '\n';
  const std::string temporary = path + ".new-" + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    *problem = "cannot write " + temporary + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, bytes);
  const int writeError = errno;
  if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
    *problem = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace zrkframe::host
