/*
 * Exercises a settings store against real files in a temporary folder: what it reads back, when a
 * save rewrites the file, and what happens when the file is damaged, gone or cannot be written. A
 * test opens a store on path_, changes values, saves, then compares the store's values, the file
 * parsed afresh and the messages gathered in reports_. Stores opened through the fixture share
 * that one list, so a count of messages covers the whole test unless the list is cleared.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <random>

#include "RowName.h"
#include "StoreTestFixture.h"
#include "settings/store/FileOperations.h"

namespace zrkframe {
namespace {

using namespace std::string_literals;
using zrktest::ExitedCleanly;
using zrktest::FileExists;
using zrktest::ReadFileBytes;
using zrktest::WriteFileBytes;

// Holds the file open so that its inode cannot be reused: a rewrite (a rename over it) then
// always shows as a different inode.
class FileIdentity {
 public:
  explicit FileIdentity(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY)) {}
  ~FileIdentity() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Compares the inode behind the held descriptor with the one the path leads to now. A failed
  // open or a missing path also answers false, so false proves a rewrite only after an earlier
  // call on the same object answered true.
  bool StillTheSameFile() const {
    struct stat held {
    }, now{};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &now) == 0 &&
           held.st_ino == now.st_ino;
  }

 private:
  std::string path_;
  int fd_;
};

TEST_F(StoreTest, ReadCopiesAtMostCountAndLeavesTheBufferWhenNothingIsStored) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  const int stored[] = {1, 2, 3};
  store->Write("k", stored, 3);

  // The nines show which elements Read touched: a count of 2 leaves three of them, while a count
  // of 5 copies the three stored values, answers 3 and leaves the last two.
  int buffer[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(store->Read("k", buffer, 2), 2);
  EXPECT_EQ(std::vector<int>(buffer, buffer + 5), (std::vector<int>{1, 2, 9, 9, 9}));
  EXPECT_EQ(store->Read("k", buffer, 5), 3);
  EXPECT_EQ(std::vector<int>(buffer, buffer + 5), (std::vector<int>{1, 2, 3, 9, 9}));

  int preset[2] = {-7, -8};
  EXPECT_EQ(store->Read("missing", preset, 2), 0);
  EXPECT_EQ(store->Read("k", preset, 0), 0);
  EXPECT_EQ(preset[0], -7);
  EXPECT_EQ(preset[1], -8);

  store->Remove("k");
  EXPECT_EQ(store->Read("k", preset, 2), 0);
  EXPECT_EQ(preset[0], -7);
}

TEST_F(StoreTest, WhatASaveWroteReadsBackExactly) {
  std::mt19937 random(7);
  // Zero is left out of the key bytes because the text format refuses a NUL in a key; quotes,
  // backslashes and line ends may all occur.
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> anyInt(INT_MIN, INT_MAX);
  SettingValues expected;
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  for (int k = 0; k < 200; ++k) {
    // Lengths run from 0 to 29, so the empty key can be drawn, even twice. Write and the
    // assignment to expected both let the later array win, which keeps the two in step.
    std::string key(random() % 30, ' ');
    for (char& c : key) c = static_cast<char>(byte(random));
    std::vector<int> values(random() % 8);
    for (int& v : values) v = anyInt(random);
    store->Write(key, values.data(), static_cast<int>(values.size()));
    expected[key] = values;
  }
  ASSERT_TRUE(store->Save().saved);

  EXPECT_EQ(FileValues(), expected);
  auto reopened = OpenStore();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Values(), expected);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(StoreTest, ASaveThatChangesNothingLeavesTheFileAlone) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);
  const FileIdentity saved(path_);

  EXPECT_TRUE(store->Save().saved);
  EXPECT_TRUE(saved.StillTheSameFile());

  WriteInt(*store, "a", 1);
  EXPECT_TRUE(store->Save().saved);
  EXPECT_TRUE(saved.StillTheSameFile());
  EXPECT_FALSE(store->HasUnsavedChanges());

  // A real change is the control for the checks above: the same object must now answer false, so a
  // rewrite would have been noticed there.
  WriteInt(*store, "a", 2);
  EXPECT_TRUE(store->Save().saved);
  EXPECT_FALSE(saved.StillTheSameFile());
  EXPECT_EQ(StoredInt(FileValues(), "a"), 2);
}

TEST_F(StoreTest, RollbackReturnsToTheLastCommitAndSavesWhatItRestored) {
  {
    auto first = OpenStore();
    ASSERT_NE(first, nullptr);
    WriteInt(*first, "loaded", 1);
    ASSERT_TRUE(first->Save().saved);
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "loaded", 2);
  // No Commit has been called on this store, so the values loaded from the file are what Rollback
  // goes back to.
  store->Rollback();
  EXPECT_EQ(StoredInt(store->Values(), "loaded"), 1);

  WriteInt(*store, "committed", 3);
  store->Commit();
  // All of this comes after the commit and must be undone together: committed returns to 3 and not
  // 4, new disappears, and loaded comes back as 1.
  WriteInt(*store, "committed", 4);
  WriteInt(*store, "committed", 9);
  WriteInt(*store, "new", 5);
  store->Remove("loaded");
  store->Rollback();
  const SettingValues expected = {{"committed", {3}}, {"loaded", {1}}};
  EXPECT_EQ(store->Values(), expected);

  // The file still holds just loaded = 1, so the save must see the rolled-back state as a change
  // and write committed = 3.
  ASSERT_TRUE(store->Save().saved);
  EXPECT_EQ(FileValues(), expected);
}

struct CorruptCase {
  const char* name;
  std::string bytes;
  int line;
};

class CorruptFileTest : public StoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsReportedLeftUntilASaveOfAChangeKeepsItAsideByteForByte) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  // With the first numbered name taken, the damaged file has to go to .corrupt-2 and leave this
  // copy unchanged.
  const std::string earlierCopy = path_ + ".corrupt-1";
  WriteFileBytes(earlierCopy, "an earlier copy");
  WriteFileBytes(path_, GetParam().bytes);

  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Values().empty());
  ASSERT_EQ(reports_.size(), 1u);
  // A backward search from position 0 can match only at the start, so the report must begin with
  // the path and line.
  EXPECT_EQ(reports_[0].rfind(path_ + ":" + std::to_string(GetParam().line) + ":", 0), 0u) << reports_[0];
  EXPECT_EQ(ReadFileBytes(path_), GetParam().bytes) << "loading wrote the file";
  EXPECT_TRUE(store->Save().saved);
  EXPECT_EQ(ReadFileBytes(path_), GetParam().bytes) << "a save of nothing wrote the file";

  WriteInt(*store, "after", 1);
  ASSERT_TRUE(store->Save().saved);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_NE(reports_[1].find("kept aside as " + path_ + ".corrupt-2"), std::string::npos) << reports_[1];
  EXPECT_EQ(FileValues(), (SettingValues{{"after", {1}}}));
  EXPECT_EQ(ReadFileBytes(path_ + ".corrupt-2"), GetParam().bytes);
  EXPECT_EQ(ReadFileBytes(earlierCopy), "an earlier copy");
}

std::vector<CorruptCase> CorruptCases() {
  const std::string header = "ZRKSettings 1\n";
  std::string manyBadLines = header;
  for (int i = 0; i < 40; ++i) manyBadLines += "= " + std::to_string(i) + "\n";
  // The s suffix keeps the bytes after an embedded NUL; a plain literal would end at the first NUL
  // when turned into a string.
  return {
      {"Empty", "", 1},
      {"CutMidLine", header + "\"a\" = 1\n\"b\" = 2", 3},
      {"BinaryBytes", "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR"s, 1},
      {"Nul", header + "\"a\" = 1\n\"b\0\" = 2\n"s, 3},
      {"VeryLongLine", header + "\"a\" = " + std::string(2 << 20, '7') + "\n", 2},
      {"ManyBadLinesBeforeAGoodOne", manyBadLines + "\"good\" = 1\n", 2},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFileTest, testing::ValuesIn(CorruptCases()), zrktest::RowName());

TEST_F(StoreTest, ACorruptFileFoundWhenSavingIsKeptAsideAndTheKnownValuesSaved) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);
  // The damage comes after this store's own save, so it is the next save that meets it and not a
  // load. The store still knows a = 1 and must write it along with b.
  WriteFileBytes(path_, "damaged");

  WriteInt(*store, "b", 2);
  ASSERT_TRUE(store->Save().saved);
  EXPECT_EQ(ReadFileBytes(path_ + ".corrupt-1"), "damaged");
  EXPECT_EQ(FileValues(), (SettingValues{{"a", {1}}, {"b", {2}}}));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find(path_ + ":1:"), std::string::npos) << reports_[0];
}

struct VanishedCase {
  const char* name;
  // What is removed from the settings folder: the file, or the folder itself.
  const char* removed;
  // The reports of the save after that: what vanished, with the folder first when it did.
  std::vector<const char*> reported;
};

void PrintTo(const VanishedCase& row, std::ostream* out) { *out << row.name; }

class VanishedTest : public StoreTest, public testing::WithParamInterface<VanishedCase> {};

TEST_P(VanishedTest, ASaveAfterwardsKeepsEveryKeyThisProcessKnowsAndSaysWhatVanished) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  WriteInt(*store, "b", 2);
  ASSERT_TRUE(store->Save().saved);
  std::filesystem::remove_all(folder_ / GetParam().removed);

  // Just b changes after the file has gone, yet a must be written again too: a missing file must
  // not read as the removal of its keys.
  WriteInt(*store, "b", 3);
  const SettingsStore::SaveResult result = store->Save();
  EXPECT_TRUE(result.saved);
  EXPECT_FALSE(result.valuesChanged);
  const SettingValues expected{{"a", {1}}, {"b", {3}}};
  EXPECT_EQ(FileValues(), expected);
  EXPECT_EQ(store->Values(), expected);
  ASSERT_EQ(reports_.size(), GetParam().reported.size());
  for (std::size_t i = 0; i < reports_.size(); ++i) {
    EXPECT_NE(reports_[i].find(GetParam().reported[i]), std::string::npos) << reports_[i];
  }

  // A store that never saw the file has nothing to miss.
  reports_.clear();
  std::filesystem::remove_all(folder_ / GetParam().removed);
  auto fresh = OpenStore();
  WriteInt(*fresh, "c", 4);
  EXPECT_TRUE(fresh->Save().saved);
  EXPECT_EQ(FileValues(), (SettingValues{{"c", {4}}}));
  EXPECT_TRUE(reports_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VanishedTest,
    testing::Values(VanishedCase{"File", "settings/Test.zrkset", {"Test.zrkset had vanished"}},
                    VanishedCase{
                        "Folder", "settings", {"had vanished; made it again", "Test.zrkset had vanished"}}),
    zrktest::RowName());

TEST_F(StoreTest, AFailingWriteKeepsTheFileAndTheUnsavedChanges) {
  for (const SavePoint failAt : {SavePoint::TemporaryCreated, SavePoint::HalfWritten, SavePoint::Synced}) {
    SCOPED_TRACE(static_cast<int>(failAt));
    // From the second round on, the file holds a = 2 from the round before, so writing 1 is a real
    // change and the save has work to do.
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    WriteInt(*store, "a", 1);
    ASSERT_TRUE(store->Save().saved);
    const std::string before = ReadFileBytes(path_);
    reports_.clear();

    WriteInt(*store, "a", 2);
    {
      // The hook answers EIO at the chosen point and 0, meaning carry on, elsewhere. It lasts for
      // this block alone, so the save further down can succeed with the change that is still
      // unsaved.
      const SavePointHookScope failing([failAt](SavePoint point) { return point == failAt ? EIO : 0; });
      EXPECT_FALSE(store->Save().saved);
    }
    EXPECT_EQ(ReadFileBytes(path_), before);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(StoredInt(store->Values(), "a"), 2);
    EXPECT_TRUE(TemporaryFiles().empty());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find("cannot save " + path_), std::string::npos) << reports_[0];

    ASSERT_TRUE(store->Save().saved);
    EXPECT_EQ(StoredInt(FileValues(), "a"), 2);
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
}

// The new file is in place and synced; only the folder's sync failed. The save stands, said once
// as what it is: not a failure, and not a silent success.
TEST_F(StoreTest, ASaveWhoseFolderSyncFailsIsReportedOnceAsSavedButNotDurable) {
  auto store = OpenStore();
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);
  WriteInt(*store, "a", 2);
  SettingsStore::SaveResult result;
  {
    // At this point the new file has already taken the old one's place, so unlike a failure at the
    // earlier points this one must leave the change counted as saved.
    const SavePointHookScope failing([](SavePoint point) { return point == SavePoint::Renamed ? EIO : 0; });
    result = store->Save();
  }
  EXPECT_TRUE(result.saved);
  EXPECT_TRUE(result.failure.empty()) << result.failure;
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(StoredInt(FileValues(), "a"), 2);
  ASSERT_EQ(reports_.size(), 1u) << testing::PrintToString(reports_);
  EXPECT_EQ(reports_[0], "saved " + path_ + ", but cannot sync the folder of " + path_ +
                             ": Input/output error: a power loss may bring back the file as it was before");
}

// A temporary at the name a save makes its own carries this process's identity: only a save of
// this process, which failed half-way, can have left it, and the next save takes its place.
TEST_F(StoreTest, ATemporaryLeftAtTheSavesOwnNameGoesAndTheSaveSucceeds) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);

  static bool leftOne;
  // The flag is static because the lambda below captures nothing. It is set again here since a
  // static is initialised once, even if the test is repeated in one process.
  leftOne = false;
  static FileOperations leavingATemporaryFirst = SystemFileOperations();
  leavingATemporaryFirst.open = [](const char* path, int flags, mode_t mode) {
    // An exclusive create fails when the name exists, so writing the file first makes the save's
    // own create collide. The flag limits this to one time; otherwise a second attempt would
    // collide too.
    if ((flags & O_EXCL) != 0 && !leftOne) {
      leftOne = true;
      WriteFileBytes(path, "half a failed save's file");
    }
    return ::open(path, flags, mode);
  };
  SetFileOperationsForTesting(&leavingATemporaryFirst);
  WriteInt(*store, "a", 2);
  // The result is kept so that the replacement is taken away before anything is checked.
  const bool saved = store->Save().saved;
  SetFileOperationsForTesting(nullptr);

  EXPECT_TRUE(leftOne);
  EXPECT_TRUE(saved) << testing::PrintToString(reports_);
  EXPECT_EQ(StoredInt(FileValues(), "a"), 2);
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(StoreTest, AReadOnlyFolderFailsTheSaveAndKeepsTheUnsavedChanges) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    WriteInt(*store, "a", 1);
    ASSERT_TRUE(store->Save().saved);
  }
  const std::string before = ReadFileBytes(path_);
  const std::string folder = folder_ / "settings";
  // Root could write into the folder whatever its mode, so this part runs in a child without that
  // power. Expectations that fail there are recorded in the child's memory alone; the exit status
  // checked at the end brings them back to this process.
  const int status = zrktest::RunWithoutPermissionOverride([&] {
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    WriteInt(*store, "a", 2);
    EXPECT_FALSE(store->Save().saved);
    EXPECT_EQ(ReadFileBytes(path_), before);
    EXPECT_EQ(StoredInt(store->Values(), "a"), 2);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(reports_.size(), 1u);

    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(store->Save().saved);
    EXPECT_EQ(StoredInt(FileValues(), "a"), 2);
  });
  EXPECT_TRUE(ExitedCleanly(status));
}

// A save holds the lock of its folder too: a folder reached through a link is locked where it is.
TEST_F(StoreTest, AFolderReachedThroughALinkIsSavedInto) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "elsewhere"));
  ASSERT_EQ(::symlink((folder_ / "elsewhere").c_str(), (folder_ / "settings").c_str()), 0);
  auto store = OpenStore();
  WriteInt(*store, "a", 1);
  const SettingsStore::SaveResult result = store->Save();
  ASSERT_TRUE(result.saved) << result.failure;
  EXPECT_EQ(ParseSettings(ReadFileBytes(folder_ / "elsewhere/Test.zrkset")).values,
            (SettingValues{{"a", {1}}}));
}

TEST_F(StoreTest, SaveCopyAddsEveryKeyToTheOtherFileAndKeepsItsOwn) {
  const std::string otherPath = folder_ / "settings/Other.zrkset";
  {
    auto other = SettingsStore::Open(otherPath, [](const std::string&) {});
    ASSERT_NE(other, nullptr);
    WriteInt(*other, "a", 9);
    WriteInt(*other, "theirs", 3);
    ASSERT_TRUE(other->Save().saved);
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  WriteInt(*store, "b", 2);

  std::string failure;
  ASSERT_TRUE(store->SaveCopy(otherPath, &failure)) << failure;
  const SettingsParseResult copy = ParseSettings(ReadFileBytes(otherPath));
  // For a, held by both, this store's 1 replaces the other file's 9; b is added and theirs stays.
  // The copy does not count as a save, so the store's own file is still not there.
  EXPECT_EQ(copy.values, (SettingValues{{"a", {1}}, {"b", {2}}, {"theirs", {3}}}));
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_FALSE(FileExists(path_));
}

}  // namespace
}  // namespace zrkframe
