// What the store does with whatever someone left at a repository path or at its lock path: it
// never hangs, never reads or follows it, never changes anything outside the folder, and says
// what stands there until it is gone.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>

#include "RowName.h"
#include "StoreTestFixture.h"

namespace zrkframe {
namespace {

using zrktest::ExitedCleanly;
using zrktest::FileExists;
using zrktest::ReadFileBytes;
using zrktest::WriteFileBytes;

// These are well-formed settings, so a store that followed a planted link would load "planted" and
// fail the check that its values are empty.
constexpr char kOtherSettings[] = "ZRKSettings 1\n\"planted\" = 7\n";

// Every entry of a folder with its kind and, for a regular file, its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Uses lstat, so a link is recorded as a link and never as its target. An entry that lstat
  // cannot describe is left out of the map.
  std::map<std::string, std::string> entries;
  for (const auto& name : zrktest::FolderEntries(folder)) {
    const std::string path = folder + "/" + name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) continue;
    // Only regular files are opened, since reading a FIFO here could block the test itself. A link
    // is recorded by kind alone, so a change of its target would not show in a comparison.
    entries[name] = std::string(DescribeFileKind(status.st_mode)) +
                    (S_ISREG(status.st_mode) ? ": " + ReadFileBytes(path) : std::string());
  }
  return entries;
}

// Gives the file type bits alone, without permissions. The result is 0 when nothing stands at the
// path, which equals no real file type, so a removed entry never compares equal to a planted one.
mode_t KindAt(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// It is bind that creates the entry in the folder. Closing the descriptor does not remove that
// entry, so the socket stays at the path for the store to find.
bool MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy below includes the terminating null, so a path exactly as long as sun_path is already
  // too long.
  if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

struct Places {
  std::string file;
  std::string lock;
  std::string folder;
  std::string outside;
};

struct PathKindCase {
  const char* name;
  // Puts the thing in place; false when this machine cannot make it.
  std::function<bool(const Places&)> plant;
  // Where it stands: at the repository file (else at its lock).
  bool atFile;
  // Must match the store's wording, because the expected report is built from it: "<path> is a
  // FIFO, not a regular file".
  const char* kind;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const PathKindCase& row, std::ostream* out) { *out << row.name; }

std::vector<PathKindCase> PathKindCases() {
  return {
      {"Fifo", [](const Places& at) { return ::mkfifo(at.file.c_str(), 0644) == 0; }, true, "a FIFO"},
      {"Socket", [](const Places& at) { return MakeSocket(at.file); }, true, "a socket"},
      {"CharacterDevice",
       [](const Places& at) { return ::mknod(at.file.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; }, true,
       "a character device"},
      {"Folder", [](const Places& at) { return ::mkdir(at.file.c_str(), 0755) == 0; }, true, "a folder"},
      {"LinkInside",
       [](const Places& at) {
         // The link's target is relative and resolves against the folder holding the link, so
         // Other.zrkset must be written into that same folder.
         WriteFileBytes(at.folder + "/Other.zrkset", kOtherSettings);
         return ::symlink("Other.zrkset", at.file.c_str()) == 0;
       },
       true, "a symbolic link"},
      {"LinkOutside",
       [](const Places& at) {
         WriteFileBytes(at.outside + "/Test.zrkset", kOtherSettings);
         return ::symlink((at.outside + "/Test.zrkset").c_str(), at.file.c_str()) == 0;
       },
       true, "a symbolic link"},
      {"LinkToAnEndlessDevice", [](const Places& at) { return ::symlink("/dev/zero", at.file.c_str()) == 0; },
       true, "a symbolic link"},
      {"DanglingLink",
       [](const Places& at) {
         // The target is deliberately not created. A store that created a file through the link
         // would make it appear in the outside folder, where the snapshots would differ.
         return ::symlink((at.outside + "/Test.zrkset").c_str(), at.file.c_str()) == 0;
       },
       true, "a symbolic link"},
      {"LinkAtTheLock",
       [](const Places& at) { return ::symlink((at.outside + "/Test.lock").c_str(), at.lock.c_str()) == 0; },
       false, "a symbolic link"},
      {"FifoAtTheLock", [](const Places& at) { return ::mkfifo(at.lock.c_str(), 0644) == 0; }, false,
       "a FIFO"},
  };
}

class PathKindTest : public StoreTest, public testing::WithParamInterface<PathKindCase> {
 protected:
  // Separate from the store's own folder, so that anything written through a link shows up as a
  // change here.
  zrktest::TemporaryFolder outside_;
};

TEST_P(PathKindTest, IsReportedNeverReadAndBlocksEverySaveUntilRemoved) {
  const PathKindCase& row = GetParam();
  const Places places{path_, path_ + ".lock", folder_ / "settings", outside_.Path()};
  ASSERT_TRUE(zrktest::MakeFolders(places.folder));
  // Making a device node usually needs privileges, so such a row is skipped where they are
  // lacking. The message relies on errno as the failed call left it.
  if (!row.plant(places)) GTEST_SKIP() << "cannot make " << row.kind << " here: " << std::strerror(errno);
  const std::string planted = row.atFile ? places.file : places.lock;
  const mode_t plantedKind = KindAt(planted);
  const auto outsideBefore = Snapshot(places.outside);
  const std::string expectedReport = planted + " is " + row.kind + ", not a regular file";

  // In a child with an alarm, so that an open or read that blocks fails the test instead of
  // hanging it, and a read without end is cut short.
  const int status = zrktest::RunInChild([&] {
    ::alarm(20);
    auto store = OpenStore(SettingsStoreOptions{std::chrono::milliseconds(0)});
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Values().empty());
    // Opening reports only what stands at the repository file. Something at the lock path goes
    // unmentioned until the first save.
    ASSERT_EQ(reports_.size(), row.atFile ? 1u : 0u);
    if (row.atFile) {
      EXPECT_NE(reports_[0].find(expectedReport), std::string::npos) << reports_[0];
    }

    WriteInt(*store, "mine", 1);
    // The second attempt shows that a refused save neither clears the obstacle nor falls silent.
    // Reports are cleared each time, so exactly one is expected per attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
      reports_.clear();
      EXPECT_FALSE(store->Save().saved);
      ASSERT_EQ(reports_.size(), 1u);
      EXPECT_NE(reports_[0].find("cannot save " + path_ + ": " + expectedReport), std::string::npos)
          << reports_[0];
    }
    // Failed saves keep the pending value in memory, which is what lets the save after the removal
    // write it without another WriteInt.
    EXPECT_EQ(StoredInt(store->Values(), "mine"), 1);
    EXPECT_EQ(KindAt(planted), plantedKind);
    EXPECT_EQ(Snapshot(places.outside), outsideBefore);

    // remove deletes an empty folder as well as a file, and deletes a link itself and not its
    // target, so one call serves every row.
    ASSERT_EQ(::remove(planted.c_str()), 0);
    EXPECT_TRUE(store->Save().saved);
    EXPECT_EQ(FileValues(), (SettingValues{{"mine", {1}}}));
    EXPECT_EQ(Snapshot(places.outside), outsideBefore);
  });
  // Failures inside the child reach this process only through its status. The alarm's signal ends
  // the child by default, so a hang also counts as an unclean exit.
  EXPECT_TRUE(ExitedCleanly(status)) << "child status " << status;
}

INSTANTIATE_TEST_SUITE_P(Cases, PathKindTest, testing::ValuesIn(PathKindCases()), zrktest::RowName());

struct LimitCase {
  const char* name;
  SettingsStoreOptions options;
  // What the report says of the limit.
  const char* said;
};

void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.name; }

class BeyondALimitTest : public StoreTest, public testing::WithParamInterface<LimitCase> {};

// Three keys, 38 bytes.
const std::string kThreeKeys = "ZRKSettings 1\n\"a\" = 1\n\"b\" = 2\n\"c\" = 3\n";

TEST_P(BeyondALimitTest, AFileIsReportedAndKeptAsideLikeADamagedOne) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  WriteFileBytes(path_, kThreeKeys);

  auto store = OpenStore(GetParam().options);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Values().empty());
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find(GetParam().said), std::string::npos) << reports_[0];
  // Opening only reports the file and leaves its bytes in place. It is the save below that moves
  // them aside.
  EXPECT_EQ(ReadFileBytes(path_), kThreeKeys);

  WriteInt(*store, "mine", 1);
  EXPECT_TRUE(store->Save().saved);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_NE(reports_[1].find(GetParam().said), std::string::npos) << reports_[1];
  EXPECT_NE(reports_[1].find("kept aside as " + path_ + ".corrupt-1"), std::string::npos) << reports_[1];
  EXPECT_EQ(ReadFileBytes(path_ + ".corrupt-1"), kThreeKeys);
  EXPECT_EQ(FileValues(), (SettingValues{{"mine", {1}}}));
}

INSTANTIATE_TEST_SUITE_P(Limits, BeyondALimitTest,
                         testing::Values(LimitCase{"Bytes",
                                                   {std::chrono::milliseconds(0), kThreeKeys.size() - 1, 3},
                                                   "is larger than 37 bytes, the limit for a settings file"},
                                         LimitCase{"Keys",
                                                   {std::chrono::milliseconds(0), kThreeKeys.size(), 2},
                                                   ":4: more than 2 keys, the limit for a settings file"}),
                         zrktest::RowName());

// At the limits a file is one like any other.
TEST_F(StoreTest, AFileAtTheLimitsLoads) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  WriteFileBytes(path_, kThreeKeys);
  // Both limits are inclusive: 38 bytes and 3 keys are allowed, and the file has exactly that
  // many.
  auto store = OpenStore({std::chrono::milliseconds(0), kThreeKeys.size(), 3});
  EXPECT_EQ(store->Values().size(), 3u);
  EXPECT_TRUE(reports_.empty()) << testing::PrintToString(reports_);
}

}  // namespace
}  // namespace zrkframe
