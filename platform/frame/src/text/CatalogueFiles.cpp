#include "text/CatalogueFiles.h"

#include "ZRKSysLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zrkframe {

namespace {

void LogUnread(const std::string& what) { ZRKSysLogError(("ZRKMsgCatalog: " + what + "\n").c_str()); }

// A catalogue holds the texts of a module's buttons and menus; one this large is not one, and
// reading it would only take the memory of the process.
constexpr std::size_t kMaxCatalogueSize = 8u << 20;

// The bytes of the file at path, read to its end but never past the limit (a file may grow while
// it is read, or tell no size); false, logged, past the limit or when it cannot be read.
bool ReadCatalogueFile(const std::string& path, std::string* bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  bool tooLarge = false;
  ssize_t count = 0;
  while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (bytes->size() + static_cast<std::size_t>(count) > kMaxCatalogueSize) {
      tooLarge = true;
      break;
    }
    bytes->append(buffer, static_cast<std::size_t>(count));
  }
  const int readError = count < 0 ? errno : 0;
  ::close(fd);
  if (readError != 0) LogUnread("cannot read " + path + ": " + std::strerror(readError));
  if (tooLarge) {
    LogUnread(path + " is larger than " + std::to_string(kMaxCatalogueSize) +
              " bytes, the limit for a message catalogue: its texts are not used");
  }
  return count == 0 && !tooLarge;
}

}  // namespace

void CatalogueFiles::SetFolders(const std::vector<std::string>& folders) {
  if (folders == folders_) return;
  folders_ = folders;
  names_.clear();
}

const std::vector<const MessageCatalogue*>& CatalogueFiles::Find(const std::string& name,
                                                                 const std::string& language,
                                                                 Clock::time_point now) {
  const auto [entry, added] = names_.try_emplace(language + '/' + name);
  Named& named = entry->second;
  if (added || now - named.checked >= recheck_) {
    if (added || !Unchanged(named)) Look(named, name, language);
    named.checked = now;
  }
  return named.found;
}

// A file is taken as the path names it: a link to a catalogue is one.
CatalogueFiles::Identity CatalogueFiles::IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return {true, status.st_dev, status.st_ino, status.st_size,
          std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool CatalogueFiles::Unchanged(const Named& named) {
  for (const File& file : named.files)
    if (IdentityOf(file.path) != file.identity) return false;
  return true;
}

// A file that is still what it was keeps its texts; any other is read (again). A file refused
// (too large, unreadable) is not read again, nor its refusal logged again, until it changes.
void CatalogueFiles::Look(Named& named, const std::string& name, const std::string& language) const {
  std::vector<std::string> relatives;
  if (!language.empty()) relatives.push_back("msg/" + language + "/" + name + ".msg");
  relatives.push_back("msg/" + name + ".msg");
  std::vector<File> files;
  for (const std::string& relative : relatives) {
    for (const std::string& folder : folders_) {
      File file{folder + "/" + relative, IdentityOf(folder + "/" + relative), false, {}};
      auto before = std::find_if(named.files.begin(), named.files.end(),
                                 [&](const File& known) { return known.path == file.path; });
      if (before != named.files.end() && before->identity == file.identity) {
        file.read = before->read;
        file.texts = std::move(before->texts);
      } else if (std::string bytes; file.identity.regular && ReadCatalogueFile(file.path, &bytes)) {
        file.read = true;
        file.texts = ParseMessageCatalogue(bytes);
      }
      files.push_back(std::move(file));
    }
  }
  named.files = std::move(files);
  named.found.clear();
  for (const File& file : named.files)
    if (file.read) named.found.push_back(&file.texts);
}

}  // namespace zrkframe
