// What a power loss at any moment of opening a store and saving it can leave on the disk, beyond
// what killing the process shows: the kernel has not written yet what was not synced.
//
// A recording layer under the store notes every folder and file the store creates, every write,
// fsync, rename, link, unlink and folder fsync, in the whole tree below the test's folder. Each
// prefix of that record is then replayed as the disk may hold it after a crash there: each
// folder's entries as last synced or as last changed, and the data not synced since dropped, cut
// in half, zero-filled or whole. Every such tree must load as the old state or the new one; once
// the save has answered, only as the new one. A damaged file the store keeps aside is never lost:
// its bytes stay under its own name or under a kept-aside name.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <variant>

#include "RowName.h"
#include "StoreTestFixture.h"
#include "settings/store/FileOperations.h"

namespace zrkframe {
namespace {

using zrktest::WriteFileBytes;

// A path split into its folder (relative to the recorded tree, "" for its top) and its name.
struct Place {
  std::string folder;
  std::string name;
  bool operator<(const Place& other) const {
    return std::tie(folder, name) < std::tie(other.folder, other.name);
  }
};

struct Created {
  Place place;
  int file;
};
struct MadeFolder {
  Place place;
};
struct Written {
  int file;
  std::string bytes;
};
struct Synced {
  int file;
};
struct Renamed {
  Place from;
  Place to;
};
struct Linked {
  Place from;
  Place to;
};
struct Unlinked {
  Place place;
};
struct FolderSynced {
  std::string folder;
};
using DiskEvent = std::variant<Created, MadeFolder, Written, Synced, Renamed, Linked, Unlinked, FolderSynced>;

// The recording layer: the system's calls, each noted as the disk sees it. Only one recorder
// is installed at a time, so its state can be the table's.
class Recorder {
 public:
  explicit Recorder(std::string top) : top_(std::move(top)) {
    the_ = this;
    operations_ = SystemFileOperations();
    operations_.open = Open;
    operations_.write = Write;
    operations_.fsync = Sync;
    operations_.rename = Rename;
    operations_.link = Link;
    operations_.unlink = Unlink;
    operations_.mkdir = MakeFolder;
    SetFileOperationsForTesting(&operations_);
  }
  ~Recorder() {
    SetFileOperationsForTesting(nullptr);
    the_ = nullptr;
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const std::vector<DiskEvent>& Events() const { return events_; }

 private:
  // path within the tree, relative to its top: "" for the top itself.
  std::string Relative(const std::string& path) const {
    if (path == top_) return "";
    EXPECT_EQ(path.rfind(top_ + "/", 0), 0u) << path << " is outside the recorded tree";
    return path.substr(top_.size() + 1);
  }
  Place PlaceOf(const char* path) const {
    const std::string relative = Relative(path);
    const std::size_t slash = relative.rfind('/');
    if (slash == std::string::npos) return {"", relative};
    return {relative.substr(0, slash), relative.substr(slash + 1)};
  }

  static int Open(const char* path, int flags, mode_t mode) {
    const int fd = ::open(path, flags, mode);
    if (fd < 0) return fd;
    Recorder& self = *the_;
    self.folders_.erase(fd);
    self.files_.erase(fd);
    if ((flags & O_DIRECTORY) != 0) {
      self.folders_[fd] = self.Relative(path);
    } else if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
      // A file the save makes; the lock file, opened without O_EXCL, holds nothing to lose.
      const int file = self.nextFile_++;
      self.files_[fd] = file;
      self.events_.push_back(Created{self.PlaceOf(path), file});
    }
    return fd;
  }
  static ssize_t Write(int fd, const void* bytes, std::size_t count) {
    const ssize_t written = ::write(fd, bytes, count);
    const auto file = the_->files_.find(fd);
    if (written > 0 && file != the_->files_.end()) {
      the_->events_.push_back(Written{
          file->second, std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(written))});
    }
    return written;
  }
  static int Sync(int fd) {
    const int result = ::fsync(fd);
    if (result == 0) {
      if (const auto file = the_->files_.find(fd); file != the_->files_.end()) {
        the_->events_.push_back(Synced{file->second});
      } else if (const auto folder = the_->folders_.find(fd); folder != the_->folders_.end()) {
        the_->events_.push_back(FolderSynced{folder->second});
      }
    }
    return result;
  }
  static int Rename(const char* from, const char* to) {
    const int result = ::rename(from, to);
    if (result == 0) the_->events_.push_back(Renamed{the_->PlaceOf(from), the_->PlaceOf(to)});
    return result;
  }
  static int Link(const char* from, const char* to) {
    const int result = ::link(from, to);
    if (result == 0) the_->events_.push_back(Linked{the_->PlaceOf(from), the_->PlaceOf(to)});
    return result;
  }
  static int Unlink(const char* path) {
    const int result = ::unlink(path);
    if (result == 0) the_->events_.push_back(Unlinked{the_->PlaceOf(path)});
    return result;
  }
  static int MakeFolder(const char* path, mode_t mode) {
    const int result = ::mkdir(path, mode);
    if (result == 0) the_->events_.push_back(MadeFolder{the_->PlaceOf(path)});
    return result;
  }

  static inline Recorder* the_ = nullptr;

  std::string top_;
  FileOperations operations_{};
  std::vector<DiskEvent> events_;
  std::map<int, int> files_;
  std::map<int, std::string> folders_;
  int nextFile_ = 1;
};

// What an entry of a folder names: a file (its number) or, for kFolder, a folder.
constexpr int kFolder = -1;
using Entries = std::map<std::string, int>;

// The tree as the recorded events leave it: each folder's entries and each file's bytes, both as
// last synced and as last changed. The top folder is there from the start.
struct Disk {
  std::map<std::string, Entries> syncedEntries{{"", {}}};
  std::map<std::string, Entries> entries{{"", {}}};
  std::map<int, std::string> syncedBytes;
  std::map<int, std::string> bytes;
  int nextFile = 1000;

  // A file there before anything is recorded, synced.
  void Plant(const std::string& folder, const std::string& name, const std::string& contents) {
    for (auto* all : {&syncedEntries, &entries}) {
      (*all)[folder][name] = nextFile;
    }
    syncedBytes[nextFile] = bytes[nextFile] = contents;
    ++nextFile;
  }
  void PlantFolder(const std::string& folder, const std::string& name) {
    for (auto* all : {&syncedEntries, &entries}) {
      (*all)[folder][name] = kFolder;
      (*all)[Join(folder, name)];
    }
  }

  static std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
  }

  void Apply(const DiskEvent& event) {
    if (const auto* created = std::get_if<Created>(&event)) {
      entries[created->place.folder][created->place.name] = created->file;
      syncedBytes[created->file];
      bytes[created->file];
    } else if (const auto* made = std::get_if<MadeFolder>(&event)) {
      entries[made->place.folder][made->place.name] = kFolder;
      entries[Join(made->place.folder, made->place.name)];
      syncedEntries[Join(made->place.folder, made->place.name)];
    } else if (const auto* written = std::get_if<Written>(&event)) {
      bytes[written->file] += written->bytes;
    } else if (const auto* synced = std::get_if<Synced>(&event)) {
      syncedBytes[synced->file] = bytes[synced->file];
    } else if (const auto* renamed = std::get_if<Renamed>(&event)) {
      Entries& from = entries[renamed->from.folder];
      entries[renamed->to.folder][renamed->to.name] = from.at(renamed->from.name);
      from.erase(renamed->from.name);
    } else if (const auto* linked = std::get_if<Linked>(&event)) {
      entries[linked->to.folder][linked->to.name] = entries[linked->from.folder].at(linked->from.name);
    } else if (const auto* unlinked = std::get_if<Unlinked>(&event)) {
      entries[unlinked->place.folder].erase(unlinked->place.name);
    } else {
      const std::string& folder = std::get<FolderSynced>(event).folder;
      syncedEntries[folder] = entries[folder];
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

// A tree after a crash: every folder (relative path) and every file (relative path -> bytes).
struct Tree {
  std::set<std::string> folders;
  std::map<std::string, std::string> files;
  bool operator<(const Tree& other) const {
    return std::tie(folders, files) < std::tie(other.folders, other.files);
  }
};

// Every tree a crash after the event prefix of disk can leave: each folder as last synced or as
// last changed, independently of the others.
std::set<Tree> CrashStates(const Disk& disk) {
  std::vector<std::string> folders;
  for (const auto& [folder, entries] : disk.entries) folders.push_back(folder);
  std::set<Tree> states;
  for (unsigned long choice = 0; choice < (1ul << folders.size()); ++choice) {
    for (const Unsynced fate : kUnsyncedFates) {
      Tree tree;
      // From the top down: a folder is there when the chosen entries of its parent name it.
      std::vector<std::string> pending{""};
      while (!pending.empty()) {
        const std::string folder = pending.back();
        pending.pop_back();
        tree.folders.insert(folder);
        const std::size_t index =
            static_cast<std::size_t>(std::find(folders.begin(), folders.end(), folder) - folders.begin());
        const auto& chosen = (choice >> index) & 1 ? disk.entries : disk.syncedEntries;
        const auto found = chosen.find(folder);
        if (found == chosen.end()) continue;
        for (const auto& [name, file] : found->second) {
          const std::string path = Disk::Join(folder, name);
          if (file == kFolder) {
            pending.push_back(path);
          } else {
            tree.files[path] = AfterCrash(disk.syncedBytes.at(file), disk.bytes.at(file), fate);
          }
        }
      }
      states.insert(std::move(tree));
    }
  }
  return states;
}

struct PowerLossCase {
  const char* name;
  SettingValues before;  // empty: no file before the save
  SettingValues after;
  // Bytes the file holds when the store saves (the store opened it before they came), or
  // nothing; a damaged file is kept aside by the save.
  std::optional<std::string> damaged;
  // The settings folder is there before the store opens.
  bool folderThere = true;
  // A temporary file a dead writer left, which the save removes.
  bool deadWritersTemporary = false;
};

void PrintTo(const PowerLossCase& row, std::ostream* out) { *out << row.name; }

SettingValues ManyKeys(int count, int value) {
  SettingValues values;
  for (int k = 0; k < count; ++k) values["key " + std::to_string(k)] = {value, k};
  return values;
}

class PowerLossTest : public StoreTest, public testing::WithParamInterface<PowerLossCase> {
 protected:
  // Loads a tree, as a new process would find it after the crash.
  static SettingValues LoadCrashed(const Tree& tree, std::vector<std::string>* reports) {
    zrktest::TemporaryFolder crashed;
    for (const std::string& folder : tree.folders) {
      if (!folder.empty()) {
        EXPECT_TRUE(zrktest::MakeFolders(crashed / folder));
      }
    }
    for (const auto& [path, bytes] : tree.files) WriteFileBytes(crashed / path, bytes);
    auto store = SettingsStore::Open(crashed / "settings/Test.zrkset",
                                     [reports](const std::string& message) { reports->push_back(message); });
    return store->Values();
  }

  // Whether the damaged bytes are in the tree, at the file's name or a kept-aside one.
  static bool KeepsTheDamagedBytes(const Tree& tree, const std::string& damaged) {
    for (const auto& [path, bytes] : tree.files) {
      if (path.starts_with("settings/Test.zrkset") && path.find(".tmp.") == std::string::npos &&
          bytes == damaged) {
        return true;
      }
    }
    return false;
  }
};

TEST_P(PowerLossTest, EveryCrashStateOfASaveLoadsAsTheOldOrTheNewState) {
  const PowerLossCase& row = GetParam();
  Disk disk;
  if (row.folderThere) {
    ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
    disk.PlantFolder("", "settings");
  }
  if (!row.before.empty()) {
    const std::string bytes = FormatSettings(row.before);
    WriteFileBytes(path_, bytes);
    disk.Plant("settings", "Test.zrkset", bytes);
  }
  if (row.deadWritersTemporary) {
    // No process has an id this large.
    const std::string bytes = "ZRKSettings 1\n\"a\" = 9";
    WriteFileBytes(path_ + ".tmp.999999999.1", bytes);
    disk.Plant("settings", "Test.zrkset.tmp.999999999.1", bytes);
  }
  std::vector<DiskEvent> events;
  {
    const Recorder recorder(folder_.Path());
    auto store = OpenStore();
    ASSERT_EQ(store->Values(), row.before);
    for (const auto& [key, values] : row.after)
      store->Write(key, values.data(), static_cast<int>(values.size()));
    for (const auto& [key, values] : row.before) {
      if (!row.after.contains(key)) store->Remove(key);
    }
    if (row.damaged) {
      WriteFileBytes(path_, *row.damaged);
      disk.Plant("settings", "Test.zrkset", *row.damaged);
    }
    ASSERT_TRUE(store->Save().saved) << testing::PrintToString(reports_);
    events = recorder.Events();
  }
  ASSERT_GE(events.size(), 5u) << "a save creates, writes, syncs, renames and syncs the folder";
  if (row.deadWritersTemporary) {
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const DiskEvent& event) { return std::holds_alternative<Unlinked>(event); }));
    EXPECT_TRUE(TemporaryFiles().empty());
  }

  std::size_t checked = 0;
  for (std::size_t prefix = 0; prefix <= events.size(); ++prefix) {
    if (prefix > 0) disk.Apply(events[prefix - 1]);
    const bool answered = prefix == events.size();
    for (const Tree& tree : CrashStates(disk)) {
      ++checked;
      std::vector<std::string> reports;
      const SettingValues loaded = LoadCrashed(tree, &reports);
      if (row.damaged) {
        // The damaged file, found in its place, is reported and kept aside again.
        EXPECT_TRUE(KeepsTheDamagedBytes(tree, *row.damaged)) << "after " << prefix << " events";
      } else {
        EXPECT_TRUE(reports.empty()) << "after " << prefix << " events: " << reports.front();
      }
      if (answered) {
        EXPECT_EQ(loaded, row.after) << "a save that answered must survive the crash";
      } else {
        EXPECT_TRUE(loaded == row.before || loaded == row.after) << "after " << prefix << " events";
      }
    }
  }
  std::printf("[ crash states ] %s: %zu events, %zu crash states checked\n", row.name, events.size(),
              checked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerLossTest,
    testing::Values(
        PowerLossCase{"FirstSave", {}, {{"a", {1}}}, std::nullopt, true},
        PowerLossCase{"FirstSaveIntoAnEmptyFolder", {}, {{"a", {1}}}, std::nullopt, false},
        PowerLossCase{"ChangedAndRemovedKeys",
                      {{"a", {1}}, {"b", {2}}},
                      {{"a", {3}}, {"c", {4, 5}}},
                      std::nullopt,
                      true},
        PowerLossCase{"KeepingADamagedFileAside", {}, {{"a", {1}}}, "ZRKSettings 1\n\"a\" = 1\n\"b", true},
        PowerLossCase{
            "CleaningUpADeadWritersTemporary", {{"a", {1}}}, {{"a", {2}}}, std::nullopt, true, true},
        PowerLossCase{"ThousandKeys", ManyKeys(1000, 1), ManyKeys(1000, 2), std::nullopt, true}),
    zrktest::RowName());

}  // namespace
}  // namespace zrkframe
