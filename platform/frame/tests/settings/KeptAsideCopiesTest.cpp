// The copies beside a repository's file: listed with what they are, read only when they are
// regular files of a settings file's size, and restored as a new state of the live repository.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SettingsTestSupport.h"
#include "ZRKFrame.h"
#include "ZRKKeptAsideCopies.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"

namespace {

using zrktest::FileExists;
using zrktest::MakeFolders;
using zrktest::ReadFileBytes;
using zrktest::TemporaryFolder;
using zrktest::WriteFileBytes;

constexpr const char* kName = "ZRKTPSCheckHdr";

// Gives a test a temporary folder with a settings folder inside. Frame and repository wait for the
// first Repository() call, so a test can put files in place before either exists.
class KeptAsideCopiesTest : public testing::Test {
 protected:
  KeptAsideCopiesTest() {
    // The log is static state, so lines left by an earlier test are dropped here.
    ZRKSysLog::Clear();
    MakeFolders(Settings());
  }

  std::string Settings() const { return folder_.Path() + "/settings"; }
  // The live file. Its copies lie beside it, under the same name followed by .corrupt-N or
  // .replaced-N.
  std::string File() const { return Settings() + "/" + kName + ".zrkset"; }

  // The frame is built over the folder before the repository is asked for by name. Later calls
  // reuse the frame.
  ZRKSettingRepository& Repository() {
    if (!frame_) frame_ = std::make_unique<ZRKFrame>(folder_.Path());
    return *ZRKSettingRepository::GetRepository(kName, 0, ZRKSettingReadWrite, nullptr);
  }

  // Returns a pointer into the vector passed in, or null when no path matches. The vector must
  // outlive the pointer, so do not pass a temporary.
  static const ZRKKeptAsideCopy* Find(const std::vector<ZRKKeptAsideCopy>& copies, const std::string& path) {
    for (const ZRKKeptAsideCopy& copy : copies)
      if (copy.path == path) return &copy;
    return nullptr;
  }

  // Declared before frame_ and therefore destroyed after it, so the folder is still there while
  // the frame goes.
  TemporaryFolder folder_;
  std::unique_ptr<ZRKFrame> frame_;
};

// Counts the modification events of a repository.
class ModificationCounter : public ZRKEventSubscriber {
 public:
  // Subscribes on construction, so it counts events raised from then on. Tests create it with new
  // and end it with Release.
  explicit ModificationCounter(ZRKSettingRepository& repository) {
    AddCallback(&repository, ZRKSettingRepository::Repository_Modified(),
                static_cast<ZRKSubscriberMethod>(&ModificationCounter::OnModified), nullptr);
  }
  int count = 0;

 private:
  void OnModified(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) { ++count; }
};

TEST_F(KeptAsideCopiesTest, ACorruptFileTheStoreKeptAsideIsListedAndItsIntactLinesComeBack) {
  const std::string damaged = "ZRKSettings 1\n\"ShowNames\" = 1\n\"broken = \n\"Other\" = 2 3\n";
  WriteFileBytes(File(), damaged);
  // The store keeps the damaged file aside at the first save of a change.
  const int value = 1;
  Repository().WriteSetting("New", &value, 1, 0);
  ASSERT_EQ(Repository().SaveRepository(nullptr), S_OK);
  const std::vector<ZRKKeptAsideCopy> copies = ZRKKeptAsideCopies::List(File());
  ASSERT_EQ(copies.size(), 1u);
  const ZRKKeptAsideCopy& copy = copies.front();
  EXPECT_EQ(copy.path, File() + ".corrupt-1");
  EXPECT_FALSE(copy.replaced);
  EXPECT_EQ(copy.number, 1u);
  // Usable and parses are separate answers: this is a regular file of acceptable size, although
  // one of its lines does not parse.
  EXPECT_TRUE(copy.usable);
  EXPECT_FALSE(copy.parses);
  // Searching backwards from position 0 can match at the very start alone, so this tests for a
  // prefix.
  EXPECT_EQ(copy.problem.rfind("line 3: ", 0), 0u) << copy.problem;
  EXPECT_EQ(copy.size, static_cast<long long>(damaged.size()));
  EXPECT_GT(copy.modifiedSeconds, 0);

  const ZRKKeptAsideContents contents = ZRKKeptAsideCopies::Read(copy);
  ASSERT_TRUE(contents.read) << contents.problem;
  EXPECT_EQ(contents.entries, (ZRKSettingEntries{{"Other", {2, 3}}, {"ShowNames", {1}}}));
  ASSERT_EQ(contents.skippedLines.size(), 1u);
  EXPECT_EQ(contents.skippedLines.front().rfind("line 3: ", 0), 0u);
}

TEST_F(KeptAsideCopiesTest, HostileCopiesAreListedUnusableAndNeverRead) {
  // A link to a file that parses: read through it, it would look usable.
  WriteFileBytes(folder_.Path() + "/elsewhere", "ZRKSettings 1\n\"Secret\" = 1\n");
  ASSERT_EQ(::symlink((folder_.Path() + "/elsewhere").c_str(), (File() + ".corrupt-1").c_str()), 0);
  // A FIFO with no writer: opening it to read would wait for ever.
  ASSERT_EQ(::mkfifo((File() + ".corrupt-2").c_str(), 0600), 0);
  // Beyond the size of any settings file, without taking the disk: a sparse file.
  const std::string huge = File() + ".corrupt-3";
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // 65 << 20 is 68157440 bytes, one mebibyte above the limit of 67108864 that the expected problem
  // names.
  ASSERT_EQ(::ftruncate(fd, 65LL << 20), 0);
  ::close(fd);
  // A folder this time, under the other suffix, so both kinds of copy name are covered.
  ASSERT_EQ(::mkdir((File() + ".replaced-1").c_str(), 0700), 0);
  // Names that are not copies of this file are no business of it.
  WriteFileBytes(File() + ".corrupt-01", "ZRKSettings 1\n");
  WriteFileBytes(File() + ".corrupt-", "ZRKSettings 1\n");
  WriteFileBytes(Settings() + "/Other.zrkset.corrupt-1", "ZRKSettings 1\n");

  const std::vector<ZRKKeptAsideCopy> copies = ZRKKeptAsideCopies::List(File());
  // Three .corrupt-N names and one .replaced-N. The leading zero, the missing number and the other
  // file's copy are left out.
  ASSERT_EQ(copies.size(), 4u);
  const struct {
    std::string path;
    const char* problem;
  } expected[] = {
      {File() + ".corrupt-1", "a symbolic link, not a regular file"},
      {File() + ".corrupt-2", "a FIFO, not a regular file"},
      {huge, "larger than 67108864 bytes, the limit for a settings file"},
      {File() + ".replaced-1", "a folder, not a regular file"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.path);
    const ZRKKeptAsideCopy* copy = Find(copies, e.path);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->usable);
    EXPECT_FALSE(copy->parses);
    EXPECT_EQ(copy->problem, e.problem);
    // Read and Restore are called although the listing said unusable: both have to refuse by
    // themselves, without relying on the caller to look at the flag.
    const ZRKKeptAsideContents contents = ZRKKeptAsideCopies::Read(*copy);
    EXPECT_FALSE(contents.read);
    EXPECT_TRUE(contents.entries.empty());
    ZRKRestoreResult result;
    EXPECT_EQ(ZRKKeptAsideCopies::Restore(Repository(), *copy, &result), E_FAIL);
    EXPECT_TRUE(result.keptAside.empty()) << "nothing is kept aside when nothing is restored";
  }
  // None of the refused restores put an entry into the live repository.
  EXPECT_TRUE(Repository().Entries().empty());
}

TEST_F(KeptAsideCopiesTest, ARestoreIsANewStateAndKeepsTheReplacedOneAside) {
  // Written by hand in the form the store uses, so the restore has a copy that parses completely.
  WriteFileBytes(File() + ".corrupt-1", "ZRKSettings 1\n\"ShowNames\" = 1\n\"Kept\" = 5\n");
  ZRKSettingRepository& repository = Repository();
  const int live[] = {0};
  repository.WriteSetting("ShowNames", live, 1, 0);
  repository.WriteSetting("OnlyLive", live, 1, 0);
  ASSERT_EQ(repository.SaveRepository(nullptr), S_OK);
  struct stat before {};
  ASSERT_EQ(::stat(File().c_str(), &before), 0);

  // Subscribed after the setup writes, so the count covers the restore alone. Three keys change,
  // yet one event is expected.
  auto* counter = new ModificationCounter(repository);
  ZRKRestoreResult result;
  ASSERT_EQ(ZRKKeptAsideCopies::Restore(repository, ZRKKeptAsideCopies::List(File()).front(), &result), S_OK)
      << result.failure;
  EXPECT_EQ(counter->count, 1) << "the bound headers read the repository once";
  counter->Release();

  EXPECT_EQ(repository.Entries(), (ZRKSettingEntries{{"Kept", {5}}, {"ShowNames", {1}}}));
  EXPECT_EQ(result.keptAside, File() + ".replaced-1");
  // The state saved before the restore, with both keys at 0, is now in the copy, while the live
  // file holds the restored one.
  EXPECT_EQ(ReadFileBytes(result.keptAside), "ZRKSettings 1\n\"OnlyLive\" = 0\n\"ShowNames\" = 0\n");
  EXPECT_EQ(ReadFileBytes(File()), "ZRKSettings 1\n\"Kept\" = 5\n\"ShowNames\" = 1\n");
  EXPECT_TRUE(FileExists(File() + ".corrupt-1")) << "the copy stays for another restore";
  // Kept is written with 5, OnlyLive is removed and ShowNames goes from 0 to 1.
  ASSERT_EQ(result.changes.size(), 3u);

  // The replaced state is a copy like any other: restoring it brings the state back, and keeps
  // the restored one aside in turn.
  const std::vector<ZRKKeptAsideCopy> copies = ZRKKeptAsideCopies::List(File());
  // Looked up by path, because the folder now holds .corrupt-1 as well. The pointer stays valid as
  // copies is not touched again.
  const ZRKKeptAsideCopy* replaced = Find(copies, File() + ".replaced-1");
  ASSERT_NE(replaced, nullptr);
  EXPECT_TRUE(replaced->replaced);
  EXPECT_TRUE(replaced->parses);
  ASSERT_EQ(ZRKKeptAsideCopies::Restore(repository, *replaced, &result), S_OK) << result.failure;
  EXPECT_EQ(repository.Entries(), (ZRKSettingEntries{{"OnlyLive", {0}}, {"ShowNames", {0}}}));
  // The number 1 is taken by the copy being restored, so the state it replaces gets 2.
  EXPECT_EQ(result.keptAside, File() + ".replaced-2");
}

TEST_F(KeptAsideCopiesTest, ChangesOfManyKeysRaiseOneModificationAndSaveKeyByKey) {
  ZRKSettingRepository& repository = Repository();
  const int one[] = {1};
  // Saved first, so that the later removal concerns a key present in both the repository and its
  // file.
  repository.WriteSetting("Removed", one, 1, 0);
  ASSERT_EQ(repository.SaveRepository(nullptr), S_OK);
  // Another process saves a key of its own meanwhile.
  WriteFileBytes(File() + ".other", "ZRKSettings 1\n\"Elsewhere\" = 7\n\"Removed\" = 1\n");
  // The rename swaps the finished file in at one stroke. The repository was not told, so the key
  // Elsewhere is known to the file alone until the next save.
  ASSERT_EQ(::rename((File() + ".other").c_str(), File().c_str()), 0);

  auto* counter = new ModificationCounter(repository);
  // The three forms a change can take: a key with a value, a key with an empty list, which is kept
  // without values, and nullopt, which removes the key.
  ASSERT_EQ(repository.ApplyChanges(
                {{"A", std::vector<int>{1}}, {"B", std::vector<int>{}}, {"Removed", std::nullopt}}),
            S_OK);
  EXPECT_EQ(counter->count, 1);
  ASSERT_EQ(repository.ApplyChanges({}), S_OK);
  EXPECT_EQ(counter->count, 1) << "no change, no modification";
  counter->Release();
  ASSERT_EQ(repository.SaveRepository(nullptr), S_OK);
  // The save merges by key instead of writing the repository's state over the file: A and B are
  // added, Removed goes, and Elsewhere survives although this repository did not write it.
  EXPECT_EQ(ReadFileBytes(File()), "ZRKSettings 1\n\"A\" = 1\n\"B\" =\n\"Elsewhere\" = 7\n");
}

// Here a exists in the old state alone and is removed, b is equal and yields no change, c is new
// and d goes from 4 to 5. The changes come in key order.
TEST(SettingChangesBetweenTest, WritesWhatDiffersAndRemovesWhatIsGone) {
  const ZRKSettingEntries from{{"a", {1}}, {"b", {2}}, {"d", {4}}};
  const ZRKSettingEntries to{{"b", {2}}, {"c", {3}}, {"d", {5}}};
  const std::vector<ZRKSettingChange> changes = ZRKSettingChangesBetween(from, to);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].key, "a");
  // An absent value list means removal; a key that merely has no values would carry an empty list.
  EXPECT_FALSE(changes[0].values);
  EXPECT_EQ(changes[1].key, "c");
  EXPECT_EQ(changes[1].values, std::vector<int>{3});
  EXPECT_EQ(changes[2].key, "d");
  EXPECT_EQ(changes[2].values, std::vector<int>{5});
  EXPECT_TRUE(ZRKSettingChangesBetween(to, to).empty());
}

}  // namespace
