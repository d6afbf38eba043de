/*
 * Finds the copies kept beside a repository file, reads what is intact in them and restores one
 * into its repository. List matches file names and inspects each copy, and the usable flag and
 * problem it sets decide whether Read will open the copy at all. Restore reads the copy, writes
 * the live state to a new copy of its own, then applies the difference and saves. That order
 * matters: the live values are on disk before any of them is changed.
 */
#include "ZRKKeptAsideCopies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"
#include "settings/store/FileAccess.h"
#include "settings/store/SettingsStore.h"
#include "settings/store/SettingsText.h"

namespace {

// The number follows directly, as in "view.zrkset.corrupt-3".
constexpr std::string_view kCorruptSuffix = ".corrupt-";
constexpr std::string_view kReplacedSuffix = ".replaced-";

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The number after suffix when entry is base + suffix + digits.
bool CopyNumber(std::string_view entry, std::string_view base, std::string_view suffix,
                unsigned long* number) {
  // With base "view.zrkset" and the corrupt suffix, "view.zrkset.corrupt-12" leaves "12" and gives
  // 12. The suffix must follow the base at once, so the copies of a repository with a longer name
  // are not taken for this one's.
  if (!entry.starts_with(base) || !entry.substr(base.size()).starts_with(suffix)) return false;
  const std::string_view digits = entry.substr(base.size() + suffix.size());
  // Numbers start at 1 and have one spelling each: "012" is refused, so no two files can share a
  // number.
  if (digits.empty() || digits.front() == '0') return false;
  const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), *number);
  // All the rest must be digits: "3x" stops early, and a number too large for unsigned long is
  // reported as a failure.
  return failure == std::errc() && end == digits.data() + digits.size();
}

// What a copy holds, read with the store's own care; bytes are not read for an unusable one.
bool ReadCopyBytes(const std::string& path, std::string* bytes, std::string* problem) {
  return zrkframe::ReadWholeFile(path, zrkframe::kDefaultMaxSettingsFileSize, bytes, problem) ==
         zrkframe::ReadStatus::Read;
}

// The key lines that parse, one by one, so that a damaged copy gives back what is intact.
ZRKKeptAsideContents Salvage(std::string_view text) {
  // Counts as read even if every line is skipped; the caller learns of damage from skippedLines.
  ZRKKeptAsideContents contents;
  contents.read = true;
  zrkframe::SettingValues salvaged;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++number;
    std::size_t end = text.find('\n', start);
    const bool cut = end == std::string_view::npos;
    if (cut) end = text.size();
    // The newline stays on the line. For "a\nb" the first round takes "a\n", the second takes "b"
    // as it stands, and start becomes 4, past the size of 3, which ends the loop.
    const std::string_view line = text.substr(start, end + (cut ? 0 : 1) - start);
    start = end + 1;
    // Only an exact first line is passed over; a damaged one is tried as a key line and, if it
    // does not parse, listed as skipped.
    if (number == 1 && line == zrkframe::SettingsFirstLine()) continue;
    zrkframe::SettingsParseResult parsed = zrkframe::ParseSettingLines(line);
    if (!parsed.ok) {
      contents.skippedLines.push_back("line " + std::to_string(number) + ": " + parsed.error);
      continue;
    }
    // A key written twice by hand keeps its last line, as an editor's reader would take it.
    for (auto& [key, values] : parsed.values) salvaged[key] = std::move(values);
  }
  contents.entries.assign(salvaged.begin(), salvaged.end());
  return contents;
}

// Time and size are filled in before the checks, so an unusable copy can still be shown with them.
// Each early return leaves the reason in problem.
void Inspect(ZRKKeptAsideCopy& copy) {
  struct stat status {};
  // lstat looks at the entry itself, so a symbolic link is refused as not a regular file instead
  // of being followed.
  if (::lstat(copy.path.c_str(), &status) != 0) {
    copy.problem = std::string("cannot be examined: ") + std::strerror(errno);
    return;
  }
  copy.modifiedSeconds = status.st_mtim.tv_sec;
  copy.size = status.st_size;
  if (!S_ISREG(status.st_mode)) {
    copy.problem = std::string(zrkframe::DescribeFileKind(status.st_mode)) + ", not a regular file";
    return;
  }
  if (static_cast<std::size_t>(status.st_size) > zrkframe::kDefaultMaxSettingsFileSize) {
    copy.problem = "larger than " + std::to_string(zrkframe::kDefaultMaxSettingsFileSize) +
                   " bytes, the limit for a settings file";
    return;
  }
  std::string bytes;
  if (!ReadCopyBytes(copy.path, &bytes, &copy.problem)) return;
  // Usable means only that the bytes could be read. A copy that does not parse as a whole stays
  // usable, since Read takes it line by line.
  copy.usable = true;
  const zrkframe::SettingsParseResult parsed = zrkframe::ParseSettings(bytes);
  copy.parses = parsed.ok;
  if (!parsed.ok) copy.problem = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
}

// Writes text to the first free <file>.replaced-<n>, never over an earlier one.
bool KeepStateAside(const std::string& file, const std::string& text, std::string* keptAs,
                    std::string* error) {
  // Takes the lowest free number: with 1 and 2 present it writes 3, but with only 2 present it
  // writes 1. A higher number is therefore not always a newer copy.
  for (unsigned long n = 1;; ++n) {
    const std::string path = file + std::string(kReplacedSuffix) + std::to_string(n);
    // O_EXCL makes the test and the creation one step, so two processes cannot take the same name;
    // an existing entry, even a link, counts as taken.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      *error = "cannot keep the state aside in " + path + ": " + std::strerror(errno);
      return false;
    }
    std::size_t written = 0;
    // write may take only part of the text, so each round goes on from what is already written.
    while (written < text.size()) {
      const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      written += static_cast<std::size_t>(count);
    }
    const bool whole = written == text.size() && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno before the message is made.
    const int failure = errno;
    ::close(fd);
    if (!whole) {
      ::unlink(path.c_str());
      *error = "cannot keep the state aside in " + path + ": " + std::strerror(failure);
      return false;
    }
    *keptAs = path;
    // Syncing the folder makes the new name itself durable. If that fails the answer is false,
    // though the file stays and keptAs names it.
    return zrkframe::SyncFolder(zrkframe::ParentFolder(path), error);
  }
}

template <class Repository>
HRESULT RestoreCopy(Repository& repository, const ZRKKeptAsideCopy& copy, ZRKRestoreResult* result) {
  *result = {};
  // Read before anything else is touched: a copy that cannot be read leaves the repository and the
  // folder as they were.
  result->restored = ZRKKeptAsideCopies::Read(copy);
  if (!result->restored.read) {
    result->failure = result->restored.problem;
    return E_FAIL;
  }
  // One snapshot serves both the copy set aside and the comparison, so the two describe the same
  // state.
  const ZRKSettingEntries live = repository.Entries();
  zrkframe::SettingValues liveValues(live.begin(), live.end());
  if (!KeepStateAside(repository.GetFilePath(), zrkframe::FormatSettings(liveValues), &result->keptAside,
                      &result->failure))
    return E_FAIL;
  // A live key missing from the salvaged entries becomes a removal, also when its line was there
  // but skipped as damaged. The copy set aside still has its value.
  result->changes = ZRKSettingChangesBetween(live, result->restored.entries);
  if (FAILED(repository.ApplyChanges(result->changes))) {
    result->failure = "out of memory while restoring " + copy.path;
    return E_FAIL;
  }
  // When only the save fails, the changes have already been applied, and result still lists them
  // and names the copy set aside.
  if (FAILED(repository.SaveRepository(nullptr))) {
    result->failure = repository.LastSaveFailure();
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace

// A folder that cannot be opened gives an empty list, the same as a folder without copies.
std::vector<ZRKKeptAsideCopy> ZRKKeptAsideCopies::List(const std::string& repositoryFile) {
  std::vector<ZRKKeptAsideCopy> copies;
  const std::string folder = zrkframe::ParentFolder(repositoryFile);
  const std::string base = FileName(repositoryFile);
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) return copies;
  while (const dirent* entry = ::readdir(directory)) {
    ZRKKeptAsideCopy copy;
    const std::string_view name = entry->d_name;
    if (CopyNumber(name, base, kCorruptSuffix, &copy.number)) {
      copy.replaced = false;
    } else if (CopyNumber(name, base, kReplacedSuffix, &copy.number)) {
      copy.replaced = true;
    } else {
      continue;
    }
    copy.path = folder + "/" + std::string(name);
    copies.push_back(std::move(copy));
  }
  ::closedir(directory);
  // Corrupt copies come before replaced ones, and numbers compare as numbers, so 2 comes before
  // 10.
  std::sort(copies.begin(), copies.end(), [](const ZRKKeptAsideCopy& a, const ZRKKeptAsideCopy& b) {
    return std::pair(a.replaced, a.number) < std::pair(b.replaced, b.number);
  });
  for (ZRKKeptAsideCopy& copy : copies) Inspect(copy);
  return copies;
}

// Relies on the fields List filled in; a copy without usable set is answered with its recorded
// problem and not opened.
ZRKKeptAsideContents ZRKKeptAsideCopies::Read(const ZRKKeptAsideCopy& copy) {
  ZRKKeptAsideContents contents;
  if (!copy.usable) {
    contents.problem = copy.path + ": " + copy.problem;
    return contents;
  }
  std::string bytes;
  // Read again: what stands there now is what is restored, and it is checked again as it is read.
  if (!ReadCopyBytes(copy.path, &bytes, &contents.problem)) return contents;
  return Salvage(bytes);
}

HRESULT ZRKKeptAsideCopies::Restore(ZRKSettingRepository& repository, const ZRKKeptAsideCopy& copy,
                                    ZRKRestoreResult* result) {
  return RestoreCopy(repository, copy, result);
}

HRESULT ZRKKeptAsideCopies::Restore(ZRKSysPreferenceRepository& repository, const ZRKKeptAsideCopy& copy,
                                    ZRKRestoreResult* result) {
  return RestoreCopy(repository, copy, result);
}
