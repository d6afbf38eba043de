// The repositories as the module sees them: through the current frame, with its settings folder
// in a temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeapAllocations.h"
#include "LogReader.h"
#include "SettingsTestSupport.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

namespace {

using zrktest::FileExists;
using zrktest::FolderEntries;
using zrktest::LogMessages;
using zrktest::ReadFileBytes;
using zrktest::TemporaryFolder;
using zrktest::WriteFileBytes;

class RepositoryTest : public testing::Test {
 protected:
  // Runs after frame_ is built, so the log starts empty for the test whatever the frame wrote
  // while starting.
  RepositoryTest() { ZRKSysLog::Clear(); }

  // The preset is a copy and is overwritten only when the key exists, so getting it back means
  // that nothing is stored, unless the stored value equals it.
  static int ReadOne(ZRKSettingRepository* repository, const char* key, int preset) {
    repository->ReadSetting(key, &preset, 1);
    return preset;
  }

  TemporaryFolder folder_;
  // Tests that need a restart assign a new frame on the same folder. They then fetch their
  // repositories again, which now come from the files, and leave the old pointers alone.
  std::unique_ptr<ZRKFrame> frame_ = std::make_unique<ZRKFrame>(folder_.Path());
};

// Counts the modification events of one repository and what a read of key gave inside each.
class ModificationWatcher : public ZRKEventSubscriber {
 public:
  // With the constructor private, this is the only way to a watcher, so none exists without its
  // subscription. The callers hand the raw pointer straight to a WatcherPtr.
  static ModificationWatcher* Watch(ZRKEventSubscriber* repository, ZRKCallbackEvent event, const char* key) {
    auto* watcher = new ModificationWatcher(key);
    watcher->AddCallback(repository, event,
                         static_cast<ZRKSubscriberMethod>(&ModificationWatcher::OnModified), nullptr);
    return watcher;
  }

  // One entry for each event, in order, so its size is also the number of events.
  std::vector<int> seen;

 private:
  explicit ModificationWatcher(const char* key) : key_(key) {}

  // Reads through the publisher inside the callback, which shows whether the new value is already
  // in place when subscribers hear of it.
  void OnModified(ZRKCallbackEvent event, void* publisher, ZRKNotification*, ZRKSubscriberData, ZRKCallback) {
    int value = -1;
    // The publisher comes as a void pointer, so the event has to tell which class to cast it to;
    // the cast is right only while the two classes have different events.
    if (event == ZRKSettingRepository::Repository_Modified()) {
      static_cast<ZRKSettingRepository*>(publisher)->ReadSetting(key_.c_str(), &value, 1);
    } else {
      static_cast<ZRKSysPreferenceRepository*>(publisher)->ReadPreference(key_.c_str(), &value, 1);
    }
    seen.push_back(value);
  }

  std::string key_;
};

using WatcherPtr = ZRKInterfaceHandle<ModificationWatcher>;

TEST_F(RepositoryTest, WithoutAFrameThereIsNoRepository) {
  // The fixture's frame is the only one, so no frame is current after this.
  frame_.reset();
  EXPECT_EQ(ZRKSettingRepository::GetRepository("ZRKTPSCheckHdr", 0, ZRKSettingReadWrite, nullptr), nullptr);
  EXPECT_EQ(ZRKSysPreferenceRepository::GetPreferenceRepository("ZRKTPSCheckHdr"), nullptr);
}

TEST_F(RepositoryTest, OneObjectPerNameWithSettingsApartFromPreferences) {
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Shared", 0, ZRKSettingReadWrite, nullptr);
  ZRKSysPreferenceRepository* preferences = ZRKSysPreferenceRepository::GetPreferenceRepository("Shared");
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(preferences, nullptr);
  EXPECT_EQ(ZRKSettingRepository::GetRepository("Shared", 0, ZRKSettingReadWrite, nullptr), settings);
  EXPECT_EQ(ZRKSysPreferenceRepository::GetPreferenceRepository("Shared"), preferences);
  EXPECT_EQ(settings->GetName(), ZRKString("Shared"));
  EXPECT_EQ(settings->GetFilePath(), folder_ / "settings/Shared.zrkset");
  EXPECT_EQ(preferences->GetFilePath(), folder_ / "preferences/Shared.zrkset");
  EXPECT_TRUE(settings->IsAKindOf("ZRKEventSubscriber"));

  // The same key with values of different lengths in the two repositories: had they shared memory
  // or a file, one of the reads below would show the other's.
  const int one = 1;
  const int two[] = {2, -2};
  ASSERT_EQ(settings->WriteSetting("key", &one, 1, 0), S_OK);
  ASSERT_EQ(preferences->WritePreference("key", two, 2), S_OK);
  ASSERT_EQ(settings->SaveRepository(nullptr), S_OK);
  ASSERT_EQ(preferences->SaveRepository(nullptr), S_OK);

  // From here on the values can come only from the two files.
  frame_ = std::make_unique<ZRKFrame>(folder_.Path());
  ZRKSettingRepository* reread =
      ZRKSettingRepository::GetRepository("Shared", 0, ZRKSettingReadWrite, nullptr);
  ZRKSysPreferenceRepository* rereadPreferences =
      ZRKSysPreferenceRepository::GetPreferenceRepository("Shared");
  ASSERT_NE(reread, nullptr);
  ASSERT_NE(rereadPreferences, nullptr);
  EXPECT_EQ(reread->Entries(), (std::vector<std::pair<std::string, std::vector<int>>>{{"key", {1}}}));
  int values[3] = {0, 0, 9};
  // Room for three with two stored: the result is the number of values read, and the third slot
  // keeps its 9.
  EXPECT_EQ(rereadPreferences->ReadPreference("key", values, 3), 2);
  EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{2, -2, 9}));
  EXPECT_TRUE(LogMessages(ZRKLogKind::Error).empty());
}

TEST_F(RepositoryTest, AReadOfAMissingKeyKeepsThePresetValue) {
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Presets", 0, ZRKSettingReadWrite, nullptr);
  ZRKSysPreferenceRepository* preferences = ZRKSysPreferenceRepository::GetPreferenceRepository("Presets");
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(preferences, nullptr);
  int value = 5;
  EXPECT_EQ(settings->ReadSetting("missing", &value, 1), 0);
  EXPECT_EQ(preferences->ReadPreference("missing", &value, 1), 0);
  // A null key reads like a missing one: 0 values and the buffer untouched.
  EXPECT_EQ(settings->ReadSetting(nullptr, &value, 1), 0);
  EXPECT_EQ(value, 5);
}

struct InvalidName {
  const char* label;
  std::string name;
  // A std::string cannot hold a null pointer, so the null name needs a flag of its own; the name
  // is then ignored.
  bool null;
};

class InvalidNameTest : public RepositoryTest, public testing::WithParamInterface<InvalidName> {};

TEST_P(InvalidNameTest, GivesNullAndOneLoggedError) {
  const char* name = GetParam().null ? nullptr : GetParam().name.c_str();
  EXPECT_EQ(ZRKSettingRepository::GetRepository(name, 0, ZRKSettingReadWrite, nullptr), nullptr);
  std::vector<std::string> errors = LogMessages(ZRKLogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can match only at the start, so this checks the prefix that tells which
  // class refused the name.
  EXPECT_EQ(errors[0].rfind("ZRKSettingRepository: ", 0), 0u) << errors[0];

  // Cleared so that the count of one below belongs to the second call alone.
  ZRKSysLog::Clear();
  EXPECT_EQ(ZRKSysPreferenceRepository::GetPreferenceRepository(name), nullptr);
  errors = LogMessages(ZRKLogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("ZRKSysPreferenceRepository: ", 0), 0u) << errors[0];
  // A refused name leaves nothing on disk, not even an empty settings or preferences folder.
  EXPECT_TRUE(FolderEntries(folder_.Path()).empty());
}

// The label names each test because GoogleTest does not accept characters such as the dots and
// slashes of the names under test.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidNameTest,
    testing::Values(InvalidName{"ParentFolder", "../x", false}, InvalidName{"AbsolutePath", "/abs", false},
                    InvalidName{"Empty", "", false}, InvalidName{"TooLong", std::string(300, 'n'), false},
                    InvalidName{"Hidden", ".hidden", false}, InvalidName{"Subfolder", "a/b", false},
                    InvalidName{"Null", "", true}),
    [](const testing::TestParamInfo<InvalidName>& row) { return row.param.label; });

TEST_F(RepositoryTest, EveryChangeRaisesModifiedOnceWithTheNewValueAlreadyReadable) {
  // Subscribing and raising have to mean the same event, so repeated calls must give the same one.
  ASSERT_EQ(ZRKSettingRepository::Repository_Modified(), ZRKSettingRepository::Repository_Modified());
  ASSERT_EQ(ZRKSysPreferenceRepository::Repository_Modified(),
            ZRKSysPreferenceRepository::Repository_Modified());
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Events", 0, ZRKSettingReadWrite, nullptr);
  ZRKSysPreferenceRepository* preferences = ZRKSysPreferenceRepository::GetPreferenceRepository("Events");
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(preferences, nullptr);
  const auto settingsWatcher = WatcherPtr::Adopt(
      ModificationWatcher::Watch(settings, ZRKSettingRepository::Repository_Modified(), "key"));
  const auto preferencesWatcher = WatcherPtr::Adopt(
      ModificationWatcher::Watch(preferences, ZRKSysPreferenceRepository::Repository_Modified(), "key"));

  const int one = 1;
  const int two = 2;
  // Five calls, four events: the write gives 1, Commit raises nothing, the second write gives 2,
  // Rollback returns to the committed 1, and after the removal the read finds nothing and keeps
  // -1.
  settings->WriteSetting("key", &one, 1, 0);
  settings->Commit(1);
  settings->WriteSetting("key", &two, 1, 0);
  settings->Rollback();
  settings->RemoveSetting("key");
  EXPECT_EQ(settingsWatcher->seen, (std::vector<int>{1, 2, 1, -1}));

  preferences->WritePreference("key", &two, 1);
  EXPECT_EQ(preferencesWatcher->seen, (std::vector<int>{2}));
  // Still four: the write to the preferences of the same name did not reach the settings'
  // subscriber.
  EXPECT_EQ(settingsWatcher->seen.size(), 4u);
}

TEST_F(RepositoryTest, ASaveThatBringsInAnotherWritersValuesRaisesModified) {
  ZRKSettingRepository* ours = ZRKSettingRepository::GetRepository("Merged", 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(ours, nullptr);
  const auto watcher = WatcherPtr::Adopt(
      ModificationWatcher::Watch(ours, ZRKSettingRepository::Repository_Modified(), "theirs"));
  {
    // A second frame on the same folder plays the other writer. It has a repository object of its
    // own, so the two can share values only through the file, and it is gone before our save.
    ZRKFrame otherFrame(folder_.Path());
    ZRKSettingRepository* theirs =
        ZRKSettingRepository::GetRepository("Merged", 0, ZRKSettingReadWrite, nullptr);
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(theirs, ours);
    const int seven = 7;
    theirs->WriteSetting("theirs", &seven, 1, 0);
    ASSERT_EQ(theirs->SaveRepository(nullptr), S_OK);
  }
  const int one = 1;
  ours->WriteSetting("ours", &one, 1, 0);
  ASSERT_EQ(ours->SaveRepository(nullptr), S_OK);
  // The -1 comes from our own write, when "theirs" was still missing here; the 7 comes from the
  // save, which merges the file before it answers.
  EXPECT_EQ(watcher->seen, (std::vector<int>{-1, 7}));
  EXPECT_EQ(ReadOne(ours, "theirs", 0), 7);
}

TEST_F(RepositoryTest, WritesWithBadArgumentsChangeNothing) {
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Arguments", 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(settings, nullptr);
  const int one = 1;
  EXPECT_EQ(settings->WriteSetting(nullptr, &one, 1, 0), E_INVALIDARG);
  // The pointer is good here and only the count is wrong; the next call is the reverse, a good
  // count with no values behind it.
  EXPECT_EQ(settings->WriteSetting("key", &one, -1, 0), E_INVALIDARG);
  EXPECT_EQ(settings->WriteSetting("key", nullptr, 1, 0), E_INVALIDARG);
  EXPECT_EQ(settings->RemoveSetting(nullptr), E_INVALIDARG);
  EXPECT_TRUE(settings->Entries().empty());
}

TEST_F(RepositoryTest, AFolderThatIsAFileLeavesARepositoryInMemoryWhoseSavesFail) {
  // A plain file now has the name the settings folder needs, so the repository can neither read
  // nor make its file.
  WriteFileBytes(folder_ / "settings", "not a folder");
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Blocked", 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(settings, nullptr);
  // Opening logs the first error and still gives a usable repository; the failed save below logs
  // the second.
  ASSERT_EQ(LogMessages(ZRKLogKind::Error).size(), 1u);
  EXPECT_NE(LogMessages(ZRKLogKind::Error)[0].find(folder_ / "settings/Blocked.zrkset"), std::string::npos)
      << LogMessages(ZRKLogKind::Error)[0];
  const int one = 1;
  EXPECT_EQ(settings->WriteSetting("key", &one, 1, 0), S_OK);
  EXPECT_EQ(ReadOne(settings, "key", 0), 1);
  EXPECT_EQ(settings->SaveRepository(nullptr), E_FAIL);
  EXPECT_EQ(LogMessages(ZRKLogKind::Error).size(), 2u);
  EXPECT_EQ(ReadFileBytes(folder_ / "settings"), "not a folder");
}

TEST_F(RepositoryTest, ACorruptFileIsLoggedWithItsPathAndLineAndKeptAsideByTheFirstSaveOfAChange) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "preferences"));
  const std::string path = folder_ / "preferences/Damaged.zrkset";
  // The first line is the header, the second is well formed and the third cannot be parsed, hence
  // the ":3: " expected in the message.
  const std::string bytes = "ZRKSettings 1\n\"a\" = 1\n\"b\" = oops\n";
  WriteFileBytes(path, bytes);

  ZRKSysPreferenceRepository* preferences = ZRKSysPreferenceRepository::GetPreferenceRepository("Damaged");
  ASSERT_NE(preferences, nullptr);
  // Not even the good second line is taken: one bad line rejects the whole file.
  EXPECT_TRUE(preferences->Entries().empty());
  const std::vector<std::string> errors = LogMessages(ZRKLogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("ZRKSysPreferenceRepository: " + path + ":3: ", 0), 0u) << errors[0];
  // Opening only reports the damage; the file stays as it is until a change is saved.
  EXPECT_EQ(ReadFileBytes(path), bytes);

  const int value = 1;
  ASSERT_EQ(preferences->WritePreference("c", &value, 1), S_OK);
  ASSERT_EQ(preferences->SaveRepository(nullptr), S_OK);
  EXPECT_EQ(ReadFileBytes(path + ".corrupt-1"), bytes);
  EXPECT_NE(LogMessages(ZRKLogKind::Error).back().find("kept aside as " + path + ".corrupt-1"),
            std::string::npos);
}

TEST_F(RepositoryTest, AFailedSaveAnswersFailureAndKeepsTheChangesForALaterSave) {
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository("Later", 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(settings, nullptr);
  // Put in the way only after the repository was opened, so opening logs nothing and the single
  // error counted below is the save's.
  WriteFileBytes(folder_ / "settings", "in the way");
  const int one = 1;
  settings->WriteSetting("key", &one, 1, 0);
  EXPECT_EQ(settings->SaveRepository(nullptr), E_FAIL);
  EXPECT_EQ(LogMessages(ZRKLogKind::Error).size(), 1u);
  EXPECT_EQ(ReadFileBytes(folder_ / "settings"), "in the way");
  EXPECT_EQ(ReadOne(settings, "key", 0), 1);

  ASSERT_EQ(std::remove((folder_ / "settings").c_str()), 0);
  // Nothing is written again before this save, so the key can reach the file only if the failed
  // save kept it as unsaved.
  EXPECT_EQ(settings->SaveRepository(nullptr), S_OK);
  EXPECT_TRUE(FileExists(settings->GetFilePath()));
  // A new frame, because the old repository would answer from memory whether or not the file was
  // written.
  frame_ = std::make_unique<ZRKFrame>(folder_.Path());
  EXPECT_EQ(ReadOne(ZRKSettingRepository::GetRepository("Later", 0, ZRKSettingReadWrite, nullptr), "key", 0),
            1);
}

TEST_F(RepositoryTest, SavingUnderAnotherNameCopiesIntoThatRepository) {
  ZRKSettingRepository* source =
      ZRKSettingRepository::GetRepository("Source", 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(source, nullptr);
  const int one = 1;
  source->WriteSetting("key", &one, 1, 0);
  EXPECT_EQ(source->SaveRepository("Copy"), S_OK);
  // The target name is checked like any repository name, so one that leaves the folder is refused
  // and logged.
  EXPECT_EQ(source->SaveRepository("../Copy"), E_INVALIDARG);
  EXPECT_EQ(LogMessages(ZRKLogKind::Error).size(), 1u);
  // Saving under another name does not save the source itself, whose file was never made.
  EXPECT_FALSE(FileExists(source->GetFilePath()));

  frame_ = std::make_unique<ZRKFrame>(folder_.Path());
  EXPECT_EQ(ReadOne(ZRKSettingRepository::GetRepository("Copy", 0, ZRKSettingReadWrite, nullptr), "key", 0),
            1);
}

// Each call is run with its n-th allocation failing, for n = 1, 2, ... until it succeeds: every
// failure answers E_OUTOFMEMORY (no exception), the key then holds its old value or its new one,
// and the next save puts the file in step with what the repository holds.
TEST_F(RepositoryTest, AFailedAllocationAnswersOutOfMemoryAndLeavesAConsistentRepository) {
  ZRKSysLog::SetEcho(false);
  // Static so that the lambdas below can take the addresses without a capture; a lambda with a
  // capture would not convert to the plain function pointer Step.
  static const int oldValue = 1;
  static const int newValue = 2;
  using Step = HRESULT (*)(ZRKSettingRepository*);
  const Step nothing = [](ZRKSettingRepository*) { return S_OK; };
  // Commits the stored 1 first and then makes two changes, so that Rollback has one key to put
  // back and one to drop, and SaveRepository has two to write.
  const Step writeTwoKeys = [](ZRKSettingRepository* r) {
    r->Commit(1);
    r->WriteSetting("key", &newValue, 1, 0);
    return r->WriteSetting("added", &newValue, 1, 0);
  };
  const struct {
    const char* name;
    Step setUp;
    Step call;
    // Only for a removal may the key be gone after a failure; for the other calls a read of -1
    // would mean a lost value.
    bool removes;
  } calls[] = {
      {"WriteSetting", nothing,
       [](ZRKSettingRepository* r) { return r->WriteSetting("key", &newValue, 1, 0); }, false},
      {"RemoveSetting", nothing, [](ZRKSettingRepository* r) { return r->RemoveSetting("key"); }, true},
      {"SaveRepository", writeTwoKeys, [](ZRKSettingRepository* r) { return r->SaveRepository(nullptr); },
       false},
      {"Rollback", writeTwoKeys, [](ZRKSettingRepository* r) { return r->Rollback(); }, false},
  };
  // Runs on through all the calls, so each try has a name and a file of its own and nothing left
  // by an earlier failure can reach it.
  int repository = 0;
  for (const auto& c : calls) {
    int failures = 0;
    for (long n = 1;; ++n) {
      const std::string name = "Memory" + std::to_string(repository++);
      ZRKSettingRepository* settings =
          ZRKSettingRepository::GetRepository(name.c_str(), 0, ZRKSettingReadWrite, nullptr);
      ASSERT_NE(settings, nullptr);
      settings->WriteSetting("key", &oldValue, 1, 0);
      ASSERT_EQ(settings->SaveRepository(nullptr), S_OK);

      ASSERT_EQ(c.setUp(settings), S_OK);
      // Allocations fail only around the one call. The checks and reads that follow allocate too,
      // so failing has to stop before them.
      zrksupport::FailFrom(n);
      const HRESULT result = c.call(settings);
      zrksupport::StopFailing();
      // Success means the call got by without needing the n-th allocation, so every point of
      // failure before it has been tried.
      if (result == S_OK) break;
      ++failures;
      ASSERT_EQ(result, E_OUTOFMEMORY) << c.name << " with allocation " << n << " failing";
      // With 1 stored and 2 being written, either is fine here; what counts is that the file
      // agrees with this value after the next save.
      const int read = ReadOne(settings, "key", -1);
      EXPECT_TRUE(read == oldValue || read == newValue || (c.removes && read == -1))
          << c.name << " with allocation " << n << " failing: " << read;

      ASSERT_EQ(settings->SaveRepository(nullptr), S_OK) << c.name << " " << n << settings->LastSaveFailure();
      // The new frame reads the value back from the file. It also serves the next try, which opens
      // its repository there.
      frame_ = std::make_unique<ZRKFrame>(folder_.Path());
      ZRKSettingRepository* reread =
          ZRKSettingRepository::GetRepository(name.c_str(), 0, ZRKSettingReadWrite, nullptr);
      ASSERT_NE(reread, nullptr);
      EXPECT_EQ(ReadOne(reread, "key", -1), read) << c.name << " " << n;
      // Ends the endless loop for a call that would fail at every n.
      ASSERT_LT(n, 1000) << c.name << " never succeeds";
    }
    // Had the first try succeeded, no failure would have been tested at all.
    EXPECT_GT(failures, 0) << c.name << " allocates nothing that could fail";
  }

  // The name stays the same on purpose: a failed GetRepository answers null, and what it leaves
  // behind must not keep a later call with that name from succeeding.
  for (long n = 1;; ++n) {
    zrksupport::FailFrom(n);
    ZRKSettingRepository* settings =
        ZRKSettingRepository::GetRepository("Fresh", 0, ZRKSettingReadWrite, nullptr);
    zrksupport::StopFailing();
    if (settings != nullptr) break;
    ASSERT_LT(n, 1000) << "GetRepository never succeeds";
  }
  ZRKSysLog::SetEcho(true);
}

}  // namespace
