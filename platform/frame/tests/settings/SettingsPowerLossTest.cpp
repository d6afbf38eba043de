// What a power loss at any moment of a save can leave on the disk, beyond what killing the
// process shows: the kernel has not written yet what was not synced.
//
// A recording layer under the store notes every file the save creates, every write, fsync,
// rename and folder fsync. Each prefix of that record is then replayed as the disk may hold it
// after a crash there: the folder's entries as last synced or as last changed, and the data not
// synced since dropped, cut in half, zero-filled or whole. Every such folder must load as the old
// state or the new one; once the save has answered, only as the new one.
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <set>
#include <variant>

#include "StoreTestFixture.h"
#include "settings/store/FileOperations.h"

namespace zrkframe {
namespace {

using zrktest::WriteFileBytes;

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct Created {
  std::string name;
  int file;
};
struct Written {
  int file;
  std::string bytes;
};
struct Synced {
  int file;
};
struct Renamed {
  std::string from;
  std::string to;
};
struct FolderSynced {};
using DiskEvent = std::variant<Created, Written, Synced, Renamed, FolderSynced>;

// The recording layer: the system's calls, each noted as the disk sees it. Only one recorder
// is installed at a time, so its state can be the table's.
class Recorder {
 public:
  explicit Recorder(std::string folder) : folder_(std::move(folder)) {
    the_ = this;
    SetFileOperationsForTesting(&kOperations);
  }
  ~Recorder() {
    SetFileOperationsForTesting(nullptr);
    the_ = nullptr;
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const std::vector<DiskEvent>& Events() const { return events_; }

 private:
  static int Open(const char* path, int flags, mode_t mode) {
    const int fd = ::open(path, flags, mode);
    if (fd < 0) return fd;
    Recorder& self = *the_;
    self.folders_.erase(fd);
    self.files_.erase(fd);
    if ((flags & O_DIRECTORY) != 0) {
      if (path == self.folder_) self.folders_.insert(fd);
    } else if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
      // A file the save makes; the lock file, opened without O_EXCL, holds nothing to lose.
      const int file = self.nextFile_++;
      self.files_[fd] = file;
      self.events_.push_back(Created{BaseName(path), file});
    }
    return fd;
  }
  static ssize_t Write(int fd, const void* bytes, std::size_t count) {
    const ssize_t written = ::write(fd, bytes, count);
    const auto file = the_->files_.find(fd);
    if (written > 0 && file != the_->files_.end()) {
      the_->events_.push_back(
          Written{file->second, std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(written))});
    }
    return written;
  }
  static int Sync(int fd) {
    const int result = ::fsync(fd);
    if (result == 0) {
      if (const auto file = the_->files_.find(fd); file != the_->files_.end()) {
        the_->events_.push_back(Synced{file->second});
      } else if (the_->folders_.contains(fd)) {
        the_->events_.push_back(FolderSynced{});
      }
    }
    return result;
  }
  static int Rename(const char* from, const char* to) {
    const int result = ::rename(from, to);
    if (result == 0) the_->events_.push_back(Renamed{BaseName(from), BaseName(to)});
    return result;
  }

  static constexpr FileOperations kOperations{Open, Write, Sync, Rename};
  static inline Recorder* the_ = nullptr;

  std::string folder_;
  std::vector<DiskEvent> events_;
  std::map<int, int> files_;
  std::set<int> folders_;
  int nextFile_ = 1;
};

// The disk as the recorded events leave it: the folder's entries and each file's bytes, both as
// last synced and as last changed. File 0 is the one there before the save.
struct Disk {
  std::map<std::string, int> syncedEntries;
  std::map<std::string, int> entries;
  std::map<int, std::string> syncedBytes;
  std::map<int, std::string> bytes;

  void Apply(const DiskEvent& event) {
    if (const auto* created = std::get_if<Created>(&event)) {
      entries[created->name] = created->file;
      syncedBytes[created->file];
      bytes[created->file];
    } else if (const auto* written = std::get_if<Written>(&event)) {
      bytes[written->file] += written->bytes;
    } else if (const auto* synced = std::get_if<Synced>(&event)) {
      syncedBytes[synced->file] = bytes[synced->file];
    } else if (const auto* renamed = std::get_if<Renamed>(&event)) {
      entries[renamed->to] = entries[renamed->from];
      entries.erase(renamed->from);
    } else {
      syncedEntries = entries;
    }
  }
};

// What became of the bytes written since a file's last sync.
enum class Unsynced { Dropped, Halved, Zeroed, Kept };
constexpr Unsynced kUnsyncedFates[] = {Unsynced::Dropped, Unsynced::Halved, Unsynced::Zeroed, Unsynced::Kept};

std::string AfterCrash(const std::string& synced, const std::string& written, Unsynced fate) {
  const std::string tail = written.substr(std::min(synced.size(), written.size()));
  switch (fate) {
    case Unsynced::Dropped: return synced;
    case Unsynced::Halved: return synced + tail.substr(0, tail.size() / 2);
    case Unsynced::Zeroed: return synced + std::string(tail.size(), '\0');
    case Unsynced::Kept: return written;
  }
  return written;
}

// Every folder a crash after the event prefix of disk can leave: file name -> bytes.
std::set<std::map<std::string, std::string>> CrashStates(const Disk& disk) {
  std::set<std::map<std::string, std::string>> states;
  for (const auto* entries : {&disk.syncedEntries, &disk.entries}) {
    for (const Unsynced fate : kUnsyncedFates) {
      std::map<std::string, std::string> folder;
      for (const auto& [name, file] : *entries) {
        folder[name] = AfterCrash(disk.syncedBytes.at(file), disk.bytes.at(file), fate);
      }
      states.insert(std::move(folder));
    }
  }
  return states;
}

struct PowerLossCase {
  const char* name;
  SettingValues before;  // empty: no file before the save
  SettingValues after;
};

void PrintTo(const PowerLossCase& row, std::ostream* out) { *out << row.name; }

SettingValues ManyKeys(int count, int value) {
  SettingValues values;
  for (int k = 0; k < count; ++k) values["key " + std::to_string(k)] = {value, k};
  return values;
}

class PowerLossTest : public StoreTest, public testing::WithParamInterface<PowerLossCase> {
 protected:
  // Loads a folder holding files, as a new process would find it after the crash.
  SettingValues LoadCrashed(const std::map<std::string, std::string>& files, std::vector<std::string>* reports) {
    zrktest::TemporaryFolder crashed;
    const std::string folder = crashed / "settings";
    EXPECT_TRUE(zrktest::MakeFolders(folder));
    for (const auto& [name, bytes] : files) WriteFileBytes(folder + "/" + name, bytes);
    auto store = SettingsStore::Open(folder + "/Test.zrkset",
                                     [reports](const std::string& message) { reports->push_back(message); });
    return store->Values();
  }
};

TEST_P(PowerLossTest, EveryCrashStateOfASaveLoadsAsTheOldOrTheNewState) {
  const PowerLossCase& row = GetParam();
  const std::string folder = folder_ / "settings";
  ASSERT_TRUE(zrktest::MakeFolders(folder));
  Disk disk;
  if (!row.before.empty()) {
    const std::string bytes = FormatSettings(row.before);
    WriteFileBytes(path_, bytes);
    disk.entries = disk.syncedEntries = {{"Test.zrkset", 0}};
    disk.bytes = disk.syncedBytes = {{0, bytes}};
  }
  auto store = OpenStore();
  ASSERT_EQ(store->Values(), row.before);
  for (const auto& [key, values] : row.after) store->Write(key, values.data(), static_cast<int>(values.size()));
  for (const auto& [key, values] : row.before) {
    if (!row.after.contains(key)) store->Remove(key);
  }
  std::vector<DiskEvent> events;
  {
    const Recorder recorder(folder);
    ASSERT_TRUE(store->Save().saved);
    events = recorder.Events();
  }
  ASSERT_GE(events.size(), 5u) << "a save creates, writes, syncs, renames and syncs the folder";

  std::size_t checked = 0;
  for (std::size_t prefix = 0; prefix <= events.size(); ++prefix) {
    if (prefix > 0) disk.Apply(events[prefix - 1]);
    const bool answered = prefix == events.size();
    for (const auto& files : CrashStates(disk)) {
      ++checked;
      std::vector<std::string> reports;
      const SettingValues loaded = LoadCrashed(files, &reports);
      EXPECT_TRUE(reports.empty()) << "after " << prefix << " events: " << reports.front();
      if (answered) {
        EXPECT_EQ(loaded, row.after) << "a save that answered must survive the crash";
      } else {
        EXPECT_TRUE(loaded == row.before || loaded == row.after) << "after " << prefix << " events";
      }
    }
  }
  std::printf("[ crash states ] %s: %zu events, %zu crash states checked\n", row.name,
              events.size(), checked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerLossTest,
    testing::Values(PowerLossCase{"FirstSave", {}, {{"a", {1}}}},
                    PowerLossCase{"ChangedAndRemovedKeys", {{"a", {1}}, {"b", {2}}}, {{"a", {3}}, {"c", {4, 5}}}},
                    PowerLossCase{"ThousandKeys", ManyKeys(1000, 1), ManyKeys(1000, 2)}),
    [](const testing::TestParamInfo<PowerLossCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zrkframe
