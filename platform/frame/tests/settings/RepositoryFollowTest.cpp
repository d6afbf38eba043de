// Repositories following their files while other processes save them: what reaches this process,
// what it keeps, and what it never hears twice. The other processes are forked children, each with
// a frame of its own on the same settings folder.
#include <gtest/gtest.h>
#include <poll.h>
#include <stdio.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogReader.h"
#include "RowName.h"
#include "SettingsTestSupport.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKFrame.h"
#include "ZRKRepositoryChangeNotification.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

namespace {

using zrktest::ExitedCleanly;
using zrktest::FileExists;
using zrktest::FolderEntries;
using zrktest::LastLogMessage;
using zrktest::Pipe;
using zrktest::ReadFileBytes;
using zrktest::RunInChild;
using zrktest::StartChild;
using zrktest::TemporaryFolder;
using zrktest::WaitForChild;
using zrktest::WriteFileBytes;

// Limits one FollowUntil call and is no fixed delay: a wait ends as soon as its condition holds,
// so only a failing one spends the whole minute.
constexpr auto kPatience = std::chrono::seconds(60);

// The two kinds of repository behind one face.
struct Kind {
  const char* name;
  // Picks the class the methods below cast to. A repository must go back to the same Kind that
  // opened it, as a static_cast to the other class would be undefined behaviour.
  bool preferences;

  // No frame is passed: the repository comes from the frame current in this process, so a test
  // that wants a second view of the file constructs another ZRKFrame before calling this.
  ZRKEventSubscriber* Open(const char* repository) const {
    if (preferences) return ZRKSysPreferenceRepository::GetPreferenceRepository(repository);
    return ZRKSettingRepository::GetRepository(repository, 0, ZRKSettingReadWrite, nullptr);
  }
  ZRKCallbackEvent Modified() const {
    return preferences ? ZRKSysPreferenceRepository::Repository_Modified()
                       : ZRKSettingRepository::Repository_Modified();
  }
  // A stored value is an array of ints; these tests write arrays of one. A failure is recorded and
  // the test goes on.
  void Write(ZRKEventSubscriber* repository, const char* key, int value) const {
    const HRESULT written =
        preferences ? static_cast<ZRKSysPreferenceRepository*>(repository)->WritePreference(key, &value, 1)
                    : static_cast<ZRKSettingRepository*>(repository)->WriteSetting(key, &value, 1, 0);
    EXPECT_EQ(written, S_OK);
  }
  // -1 when nothing is stored.
  int Read(ZRKEventSubscriber* repository, const char* key) const {
    // A read of a missing key leaves the buffer as it was, so this preset is what comes back. A
    // test that stored -1 could not tell it from nothing.
    int value = -1;
    if (preferences) {
      static_cast<ZRKSysPreferenceRepository*>(repository)->ReadPreference(key, &value, 1);
    } else {
      static_cast<ZRKSettingRepository*>(repository)->ReadSetting(key, &value, 1);
    }
    return value;
  }
  // The null argument saves under the repository's own name; any other name would copy the values
  // into that repository instead.
  HRESULT TrySave(ZRKEventSubscriber* repository) const {
    return preferences ? static_cast<ZRKSysPreferenceRepository*>(repository)->SaveRepository(nullptr)
                       : static_cast<ZRKSettingRepository*>(repository)->SaveRepository(nullptr);
  }
  void Save(ZRKEventSubscriber* repository) const { EXPECT_EQ(TrySave(repository), S_OK); }
  // Several processes saving at once may wait for each other's lock longer than a save waits; a
  // failed save keeps what it did not save, for the next one.
  void SaveContended(ZRKEventSubscriber* repository) const {
    constexpr int kTries = 10;
    // Starts as a failure so that the loop runs at least once; it stops at the first success or
    // after ten tries.
    HRESULT saved = E_FAIL;
    for (int tries = 0; tries < kTries && FAILED(saved); ++tries) saved = TrySave(repository);
    EXPECT_EQ(saved, S_OK) << LastLogMessage();
  }
  std::size_t Size(ZRKEventSubscriber* repository) const {
    return preferences ? static_cast<ZRKSysPreferenceRepository*>(repository)->Entries().size()
                       : static_cast<ZRKSettingRepository*>(repository)->Entries().size();
  }
  std::string Folder() const { return preferences ? "preferences" : "settings"; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Kind's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

constexpr Kind kSettings{"settings", false};
constexpr Kind kPreferences{"preferences", true};

// Counts the modification events of one repository.
class EventCounter : public ZRKEventSubscriber {
 public:
  // Only events raised after construction count, so the tests create the counter after the writes
  // they do not want to see in it.
  EventCounter(ZRKEventSubscriber* repository, ZRKCallbackEvent event) {
    AddCallback(repository, event, static_cast<ZRKSubscriberMethod>(&EventCounter::OnModified), nullptr);
  }
  // Counts events, not keys: a save elsewhere that brings in two keys at once adds one.
  int count = 0;

 private:
  void OnModified(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) { ++count; }
};

using CounterPtr = ZRKInterfaceHandle<EventCounter>;

// A wait of zero only looks, without blocking. A timeout and a failed poll both give false, and so
// does a descriptor of -1, which poll passes over.
bool Readable(int fd, std::chrono::milliseconds wait) {
  pollfd ready{fd, POLLIN, 0};
  return ::poll(&ready, 1, static_cast<int>(wait.count())) == 1;
}

// Processes what the frame's descriptor brings until done holds; false when the patience ran out.
bool FollowUntil(ZRKFrame& frame, const std::function<bool()>& done) {
  // Set once, before the loop, so that a stream of unrelated events cannot extend the wait; the
  // steady clock keeps changes of the system time out of it.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is asked before the first wait, so one that already holds returns without
  // touching the descriptor. It is asked again after each round of processing.
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Has to come before the poll, to which a negative timeout would mean waiting without end.
    // Less than a millisecond left is cut to 0 and ends the wait too.
    if (left.count() <= 0) return false;
    if (Readable(frame.ChangeDescriptor(), left)) frame.ProcessPendingChanges();
  }
  return true;
}

// Never blocks, as it stops at the first look that finds nothing. The changes returned are
// dropped, so callers judge by values and events afterwards.
void ProcessWhatIsPending(ZRKFrame& frame) {
  while (Readable(frame.ChangeDescriptor(), std::chrono::milliseconds(0))) frame.ProcessPendingChanges();
}

// The key that process writes as its index-th.
std::string ProcessKey(int process, int index) {
  // For process 3 and index 249 this gives "p3-249". The dash keeps the two numbers apart: without
  // it (1, 11) and (11, 1) would both be "p111".
  std::string key = "p";
  key += std::to_string(process);
  key += '-';
  key += std::to_string(index);
  return key;
}

// Counts entries that contain the text, not occurrences, in the log of this process alone: what a
// forked child logs after the fork does not show up here.
int LoggedCount(const std::string& text) {
  int count = 0;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries()) {
    if (entry.message.find(text) != std::string::npos) ++count;
  }
  return count;
}

class RepositoryFollowTest : public testing::TestWithParam<Kind> {
 protected:
  // The members are built before this body runs, so whatever the frame logs while starting is
  // cleared as well and the counts begin at the test's own steps.
  RepositoryFollowTest() {
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(false);
  }
  // The echo setting is static and outlives the fixture, so it is turned on again for the tests
  // that follow in this process.
  ~RepositoryFollowTest() override { ZRKSysLog::SetEcho(true); }

  const Kind& kind() const { return GetParam(); }
  // For example <root>/settings/Shared.zrkset. The tests put their own endings behind it to reach
  // the files beside it, such as ".lock" and ".corrupt-1".
  std::string FilePath(const std::string& repository) const {
    return root_ + "/" + kind().Folder() + "/" + repository + ".zrkset";
  }

  // In a child with a frame of its own: writes each pair and saves.
  void SaveElsewhere(const std::vector<std::pair<const char*, int>>& values) const {
    const int status = RunInChild([&] {
      // The fork copies this process's repositories with their unsaved values. A new frame makes
      // Open give a repository read from the file instead, as in a program started separately.
      ZRKFrame frame(root_);
      ZRKEventSubscriber* repository = kind().Open("Shared");
      ASSERT_NE(repository, nullptr);
      for (const auto& [key, value] : values) kind().Write(repository, key, value);
      kind().Save(repository);
    });
    ASSERT_TRUE(ExitedCleanly(status));
  }

  // What a frame started now reads from the file.
  int ReadFresh(const char* key) const {
    // The second frame has repository objects of its own, so unsaved values in frame_ do not show:
    // with 5 written here but unsaved and 1 in the file, this gives 1.
    ZRKFrame fresh(root_);
    return kind().Read(kind().Open("Shared"), key);
  }

  TemporaryFolder folder_;
  // A folder below the temporary one, so that a test can remove the whole settings folder and have
  // it made again.
  const std::string root_ = folder_ / "root";
  // Declared last because it needs root_, and so destroyed first, while folder_ still exists.
  std::unique_ptr<ZRKFrame> frame_ = std::make_unique<ZRKFrame>(root_);
};

INSTANTIATE_TEST_SUITE_P(Kinds, RepositoryFollowTest, testing::Values(kSettings, kPreferences),
                         zrktest::RowName());

// The event count runs 0 after this process's own save, 1 after the other's save of two keys, 2
// after the write of "c", and stays 2 when that write is saved.
TEST_P(RepositoryFollowTest, AnotherProcessesSaveArrivesWithOneEventAndThisProcessesOwnSaveWithNone) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  kind().Write(repository, "a", 1);
  kind().Save(repository);
  // The save's own file event is still pending: it must bring nothing.
  ASSERT_TRUE(Readable(frame_->ChangeDescriptor(), std::chrono::milliseconds(0)));
  const auto events = CounterPtr::Adopt(new EventCounter(repository, kind().Modified()));
  EXPECT_TRUE(frame_->ProcessPendingChanges().empty());
  EXPECT_EQ(events->count, 0);

  SaveElsewhere({{"a", 2}, {"b", 3}});
  std::vector<ZRKFrame::FollowedChange> changes;
  ASSERT_TRUE(FollowUntil(*frame_, [&] {
    // Collects the changes here because FollowUntil drops what its own processing returns. The
    // child has already exited, so the change is pending when this is first asked.
    for (auto& change : frame_->ProcessPendingChanges()) changes.push_back(change);
    return !changes.empty();
  }));
  EXPECT_EQ(kind().Read(repository, "a"), 2);
  EXPECT_EQ(kind().Read(repository, "b"), 3);
  EXPECT_EQ(events->count, 1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].repository, "Shared");
  EXPECT_EQ(changes[0].preferences, kind().preferences);
  EXPECT_EQ(changes[0].filePath, FilePath("Shared"));

  kind().Write(repository, "c", 4);
  // A write here raises its event at once, before any save; the save below must not add another.
  ASSERT_EQ(events->count, 2);
  kind().Save(repository);
  ASSERT_TRUE(Readable(frame_->ChangeDescriptor(), std::chrono::milliseconds(0)));
  EXPECT_TRUE(frame_->ProcessPendingChanges().empty());
  EXPECT_EQ(events->count, 2);
  EXPECT_EQ(ReadFresh("c"), 4);
}

TEST_P(RepositoryFollowTest, AnUnsavedWriteKeepsItsValueThroughAnotherProcessesSaveAndIsSavedNext) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  kind().Write(repository, "k", 5);
  const auto events = CounterPtr::Adopt(new EventCounter(repository, kind().Modified()));

  SaveElsewhere({{"k", 1}, {"other", 2}});
  // Waits for "other", not for "k": "k" is expected to stay at 5, so only the second key can show
  // that the file was read.
  ASSERT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "other") == 2; }));
  EXPECT_EQ(kind().Read(repository, "k"), 5);
  // The one event is for "other"; the refused value of "k" adds none.
  EXPECT_EQ(events->count, 1);
  EXPECT_EQ(ReadFresh("k"), 1) << "not saved yet";

  // The save merges: "k" goes out with this process's 5 over the file's 1, while "other", which
  // was never written here, keeps the other process's 2.
  kind().Save(repository);
  EXPECT_EQ(ReadFresh("k"), 5);
  EXPECT_EQ(ReadFresh("other"), 2);
}

TEST_P(RepositoryFollowTest, AnotherProcessesSaveOfOnlyAKeyWrittenHereChangesNothingHere) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  kind().Write(repository, "k", 5);
  const auto events = CounterPtr::Adopt(new EventCounter(repository, kind().Modified()));
  SaveElsewhere({{"k", 1}});
  // Shows that the file event did arrive, so that the empty result below means nothing changed,
  // not that nothing was noticed yet.
  ASSERT_TRUE(Readable(frame_->ChangeDescriptor(), std::chrono::milliseconds(0)));
  EXPECT_TRUE(frame_->ProcessPendingChanges().empty());
  EXPECT_EQ(kind().Read(repository, "k"), 5);
  EXPECT_EQ(events->count, 0);
}

// The file alone, its folder, or the settings folder above it, each with everything in it: the
// values stay, also when the repository looks at its file again, and what is saved there later
// arrives.
TEST_P(RepositoryFollowTest, ValuesStayWhenTheFileOrAFolderIsRemovedAndWhatIsSavedAfterArrives) {
  // All rounds use the same repository, with its memory carried over: a later round finds "a" at 4
  // and writes it back to 1 before its own removal.
  for (const std::string& removed : {FilePath("Shared"), root_ + "/" + kind().Folder(), root_}) {
    SCOPED_TRACE(removed);
    ZRKEventSubscriber* repository = kind().Open("Shared");
    ASSERT_NE(repository, nullptr);
    kind().Write(repository, "a", 1);
    kind().Save(repository);
    SaveElsewhere({{"b", 2}});
    ASSERT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "b") == 2; }));
    // Subscribed after the setup, and anew in each round, so it counts only what follows the
    // removal.
    const auto events = CounterPtr::Adopt(new EventCounter(repository, kind().Modified()));

    std::filesystem::remove_all(removed);
    ProcessWhatIsPending(*frame_);
    // Turned on again, every repository reads its file.
    frame_->SetFollowFiles(false);
    frame_->SetFollowFiles(true);
    // A missing file is not taken for an empty one: the read that turning on brings neither drops
    // keys nor raises an event.
    EXPECT_EQ(kind().Read(repository, "a"), 1);
    EXPECT_EQ(kind().Read(repository, "b"), 2);
    EXPECT_EQ(events->count, 0);

    SaveElsewhere({{"a", 3}});
    EXPECT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == 3; }));
    // A second save shows that following goes on after the first arrival, and not just that the
    // file was read once. Each of the two brings one event.
    SaveElsewhere({{"a", 4}});
    EXPECT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == 4; }));
    EXPECT_EQ(events->count, 2);
  }
}

// Nothing is done to the frame in between: it notices the folder gone and made again by itself,
// says so, and shows every save made there after.
TEST_P(RepositoryFollowTest, AFollowerShowsTheSavesInAFolderRemovedAndMadeAgain) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  SaveElsewhere({{"a", 1}});
  ASSERT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == 1; }));

  std::filesystem::remove_all(root_ + "/" + kind().Folder());
  ProcessWhatIsPending(*frame_);
  // "a" stands at 1 here, so each value differs from the one before it. With a repeated value
  // FollowUntil would return at once, although nothing had arrived.
  for (const int value : {0, 1, 0}) {
    SaveElsewhere({{"a", value}});
    EXPECT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == value; })) << value;
  }
  // Once for three saves: the notice belongs to the folder being made again, not to each save in
  // it.
  EXPECT_EQ(LoggedCount("the folder " + root_ + "/" + kind().Folder() +
                        " was removed and made again: following it "
                        "again"),
            1);
}

TEST_P(RepositoryFollowTest, TurnedOffNothingFollowsAndTurnedOnAgainWhatWasSavedMeanwhileArrivesAtOnce) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  const auto events = CounterPtr::Adopt(new EventCounter(repository, kind().Modified()));
  frame_->SetFollowFiles(false);
  // With following off there is no descriptor to wait on, so a caller has to expect -1 here.
  EXPECT_EQ(frame_->ChangeDescriptor(), -1);
  SaveElsewhere({{"a", 2}});
  EXPECT_TRUE(frame_->ProcessPendingChanges().empty());
  EXPECT_EQ(kind().Read(repository, "a"), -1);

  // The file is read inside this call: the value and its one event are there right after it, with
  // no wait and no ProcessPendingChanges.
  frame_->SetFollowFiles(true);
  EXPECT_GE(frame_->ChangeDescriptor(), 0);
  EXPECT_EQ(kind().Read(repository, "a"), 2);
  EXPECT_EQ(events->count, 1);
  SaveElsewhere({{"a", 3}});
  EXPECT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == 3; }));
}

// Three processes follow a file that a fourth replaces with one that cannot be parsed, or with one
// of a later version of the format: each reports it and keeps its values, and none writes the
// file until one of them saves a change of its own. That save keeps a damaged file aside, with
// every key it knows; another version's file stays byte for byte and the save fails, saying why.
TEST_P(RepositoryFollowTest, AFileThatCannotBeReadIsLeftByFollowersUntilOneSavesAChange) {
  const struct {
    const char* name;
    std::string bytes;
    bool keptAside;
  } rows[] = {{"damaged", "not settings at all\n", true}, {"newer", "ZRKSettings 2\n\"a\" = [1]\n", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = FilePath("Shared");
    // The second row shares the path with the first, which leaves a ".corrupt-1" behind. Removing
    // a file that does not exist is no error, so the first row passes here too.
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".corrupt-1");
    SaveElsewhere({{"a", 1}, {"b", 2}});
    constexpr int kFollowers = 3;
    // These keep the steps in order: every follower has loaded the good file (ready), the file has
    // been replaced (go), every follower has refused it (reported), and only then may one of them
    // save (saveNow). Each Signal answers one Wait.
    Pipe ready, go, reported, saveNow;
    std::vector<int> children;
    for (int i = 0; i < kFollowers; ++i) {
      children.push_back(StartChild([&, i] {
        // The child starts with a copy of the parent's log; old entries would spoil the counts of
        // exactly one below.
        ZRKSysLog::Clear();
        ZRKFrame frame(root_);
        ZRKEventSubscriber* repository = kind().Open("Shared");
        ASSERT_NE(repository, nullptr);
        // Signalled only after the repository is open, so that the replacement cannot come before
        // "a" and "b" were read from the good file.
        ready.Signal();
        ASSERT_TRUE(go.Wait());
        // Asks for exactly one message. A follower that reported twice in one round of processing
        // would pass over 1 and run out of patience.
        ASSERT_TRUE(FollowUntil(frame, [&] { return LoggedCount("keeps the values it has") == 1; }));
        EXPECT_EQ(kind().Read(repository, "a"), 1);
        EXPECT_EQ(kind().Read(repository, "b"), 2);
        reported.Signal();
        // One follower is enough for the save; the others end here, having only read.
        if (i != 0) return;
        ASSERT_TRUE(saveNow.Wait());
        // A save with nothing written leaves the file alone, so a change of its own is needed to
        // make this follower touch it.
        kind().Write(repository, "c", 3);
        const HRESULT saved = kind().TrySave(repository);
        EXPECT_EQ(SUCCEEDED(saved), row.keptAside);
        if (!row.keptAside) {
          EXPECT_EQ(LoggedCount("saving would put this program's older format in its place"), 1);
        }
      }));
    }
    for (int i = 0; i < kFollowers; ++i) ASSERT_TRUE(ready.Wait());
    // Written beside the target and renamed over it: a rename within one folder swaps the file in
    // a single step, so no follower can meet it half written.
    WriteFileBytes(path + ".new", row.bytes);
    ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
    for (int i = 0; i < kFollowers; ++i) go.Signal();
    for (int i = 0; i < kFollowers; ++i) ASSERT_TRUE(reported.Wait());
    // Every follower has reported by now and none has been told to save, so any difference would
    // come from following alone.
    EXPECT_EQ(ReadFileBytes(path), row.bytes) << "a follower wrote the file";
    EXPECT_FALSE(FileExists(path + ".corrupt-1"));

    saveNow.Signal();
    // A failed expectation does not stop the loop, so every child is waited for even when an
    // earlier one went wrong.
    for (const int child : children) EXPECT_TRUE(ExitedCleanly(WaitForChild(child)));
    if (row.keptAside) {
      EXPECT_EQ(ReadFileBytes(path + ".corrupt-1"), row.bytes);
      EXPECT_FALSE(FileExists(path + ".corrupt-2"));
      // "a" and "b" are no longer in the damaged file: they come from the memory of the follower
      // that saved, together with its new "c".
      EXPECT_EQ(ReadFresh("a"), 1);
      EXPECT_EQ(ReadFresh("b"), 2);
      EXPECT_EQ(ReadFresh("c"), 3);
    } else {
      EXPECT_EQ(ReadFileBytes(path), row.bytes);
      EXPECT_FALSE(FileExists(path + ".corrupt-1"));
    }
  }
}

TEST_P(RepositoryFollowTest, FourProcessesSavingTheirOwn250KeysEachEndWithAllThousandInMemoryAndInTheFile) {
  constexpr int kProcesses = 4;
  constexpr int kKeys = 250;
  // Each process saves 250 / 50 = 5 times, which makes 20 saves competing for one file.
  constexpr int kSaveEvery = 50;
  Pipe ready, go;
  std::vector<int> children;
  for (int p = 0; p < kProcesses; ++p) {
    children.push_back(StartChild([&, p] {
      ZRKFrame frame(root_);
      ZRKEventSubscriber* repository = kind().Open("Many");
      ASSERT_NE(repository, nullptr);
      ready.Signal();
      // Held back until all four have opened the repository, so that their saves overlap and do
      // not run one after another.
      ASSERT_TRUE(go.Wait());
      for (int k = 0; k < kKeys; ++k) {
        const std::string key = ProcessKey(p, k);
        kind().Write(repository, key.c_str(), k);
        // True for k = 49, 99, 149, 199 and 249. The last one falls on the last key, so nothing is
        // left unsaved after the loop; kKeys has to stay a multiple of kSaveEvery.
        if ((k + 1) % kSaveEvery == 0) {
          kind().SaveContended(repository);
          frame.ProcessPendingChanges();
        }
      }
      // 4 * 250 = 1000 keys are reached only after every process's last save. A key lost in an
      // overlapping save would end here in a timeout that prints the count reached.
      ASSERT_TRUE(
          FollowUntil(frame, [&] { return kind().Size(repository) == std::size_t{kProcesses} * kKeys; }))
          << kind().Size(repository) << " keys";
      for (int other = 0; other < kProcesses; ++other) {
        const std::string key = ProcessKey(other, kKeys - 1);
        EXPECT_EQ(kind().Read(repository, key.c_str()), kKeys - 1) << key;
      }
    }));
  }
  for (int p = 0; p < kProcesses; ++p) ASSERT_TRUE(ready.Wait());
  for (int p = 0; p < kProcesses; ++p) go.Signal();
  for (const int child : children) EXPECT_TRUE(ExitedCleanly(WaitForChild(child)));

  // The children are gone, so this frame can get the thousand keys only from the file.
  ZRKFrame fresh(root_);
  EXPECT_EQ(kind().Size(kind().Open("Many")), static_cast<std::size_t>(kProcesses * kKeys));
}

}  // namespace

namespace {

// Each repository change the frame tells, one line each: "Shared a: unset -> 1", "Shared a: 1 ->
// 2 (elsewhere)", "Shared saved", "Shared save failed".
class ChangeListener final : public ZRKEventSubscriber {
 public:
  // Subscribes to the frame's publisher and not to one repository, which is why each line begins
  // with the repository's name.
  explicit ChangeListener(ZRKFrame& frame) {
    AddCallback(frame.RepositoryChangePublisher(), ZRKRepositoryChangeNotification::EventName(),
                static_cast<ZRKSubscriberMethod>(&ChangeListener::OnChange), nullptr);
  }
  // Hands over the lines and leaves the list empty, so each expectation covers only what was told
  // since the last call.
  std::vector<std::string> Take() { return std::exchange(told_, {}); }

 private:
  // A null pointer stands for a key with no value and is not the same as an empty array, which
  // gives an empty text. The values 2 and -2 give "2 -2".
  static std::string Values(const std::vector<int>* values) {
    if (!values) return "unset";
    std::string text;
    for (const int value : *values) {
      if (!text.empty()) text += ' ';
      text += std::to_string(value);
    }
    return text;
  }
  void OnChange(ZRKCallbackEvent, void*, ZRKNotification* notification, ZRKSubscriberData, ZRKCallback) {
    // Everything is turned into text inside the callback, so no pointer from the notification is
    // kept after it returns.
    const auto& told = ZRKSysDynamicCast<ZRKRepositoryChangeNotification>(notification)->Get();
    using Change = ZRKRepositoryChangeNotification::Change;
    std::string line = *told.repository;
    // The key and its two values are read only for this kind of change; for a save only the
    // repository's name is used.
    if (told.change == Change::Value) {
      line += " " + *told.key + ": " + Values(told.before) + " -> " + Values(told.now);
      if (told.fromAnotherProcess) line += " (elsewhere)";
    } else {
      line += told.change == Change::Saved ? " saved" : " save failed";
    }
    told_.push_back(line);
  }

  std::vector<std::string> told_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_P(RepositoryFollowTest, TheFrameTellsEachKeyThatMovedEachSaveThatWroteAndEachSaveThatFailed) {
  ZRKEventSubscriber* repository = kind().Open("Shared");
  ASSERT_NE(repository, nullptr);
  const auto listener = ZRKInterfaceHandle<ChangeListener>::Adopt(new ChangeListener(*frame_));
  kind().Write(repository, "a", 1);
  kind().Write(repository, "a", 1);  // as it was: nothing to tell
  kind().Write(repository, "b", 2);
  kind().Save(repository);
  kind().Save(repository);  // nothing written since: the file stays as it is
  // Five calls give three lines: the repeated write and the second save are not told.
  EXPECT_EQ(listener->Take(), (Lines{"Shared a: unset -> 1", "Shared b: unset -> 2", "Shared saved"}));

  SaveElsewhere({{"a", 5}});
  ASSERT_TRUE(FollowUntil(*frame_, [&] { return kind().Read(repository, "a") == 5; }));
  EXPECT_EQ(listener->Take(), (Lines{"Shared a: 1 -> 5 (elsewhere)"}));

  // A save's merge brings in what another process saved meanwhile.
  frame_->SetFollowFiles(false);
  // With following off, "c" can reach this process only through the merge in the save below.
  SaveElsewhere({{"c", 7}});
  kind().Write(repository, "b", 3);
  kind().Save(repository);
  // The order counts: the write is told when it is made, the merged key during the save, and the
  // save itself last.
  EXPECT_EQ(listener->Take(),
            (Lines{"Shared b: 2 -> 3", "Shared c: unset -> 7 (elsewhere)", "Shared saved"}));

  const std::string lock = FilePath("Shared") + ".lock";
  // mkfifo fails on a path that exists, so the lock file left by earlier saves has to go first.
  // With a pipe in its place the next save is expected to fail.
  std::filesystem::remove(lock);
  ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
  kind().Write(repository, "b", 4);
  EXPECT_NE(kind().TrySave(repository), S_OK);
  // The write is told although its save fails: the two are separate changes.
  EXPECT_EQ(listener->Take(), (Lines{"Shared b: 3 -> 4", "Shared save failed"}));
}
