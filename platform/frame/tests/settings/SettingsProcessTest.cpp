// Several processes on one repository file: merging, killed writers, and the lock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "RowName.h"
#include "StoreTestFixture.h"
#include "settings/store/FileLock.h"
#include "settings/store/WriterIdentity.h"

namespace zrkframe {
namespace {

using zrktest::ExitedCleanly;
using zrktest::Pipe;
using zrktest::ReadFileBytes;
using zrktest::RunInChild;
using zrktest::StartChild;
using zrktest::WaitForChild;

// WTERMSIG means something only for a child that a signal ended, so WIFSIGNALED is asked first. A
// child that exited by itself, even with a failure, gives false.
bool KilledBySigkill(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// A lock wait of 30 seconds, for tests where several writers queue for the same lock and no save
// may fail just because the others were slow.
constexpr SettingsStoreOptions kPatient{std::chrono::milliseconds(30000)};

// One row of the merge: both processes start from "k" = 1, the other one saves first, then this
// one saves over it.
struct MergeCase {
  const char* name;
  // What this process does to "k", which it loaded as 1, before the other process saves.
  std::function<void(SettingsStore&)> ours;
  // What the other process saves under "k" in between: a value, or nothing for a removal.
  std::optional<int> theirs;
  // What "k" must be after this process's save, in the file, in the store and through the key
  // resolved earlier. With ours setting 5 and theirs 7 it is 5; with ours doing nothing it is 7.
  std::optional<int> expected;
};

void PrintTo(const MergeCase& row, std::ostream* out) { *out << row.name; }

class MergeTest : public StoreTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTest, AKeyThisProcessWroteWinsAndOthersKeepTheOtherProcessesValues) {
  {
    auto initial = OpenStore();
    ASSERT_NE(initial, nullptr);
    WriteInt(*initial, "k", 1);
    WriteInt(*initial, "untouched", 10);
    ASSERT_TRUE(initial->Save().saved);
  }
  // Opened before the child saves, so that this store still holds "k" as 1 and its save has to
  // merge with a file that changed since it was read.
  auto ours = OpenStore();
  ASSERT_NE(ours, nullptr);
  // A key of its own makes every row save, the untouched ones included.
  WriteInt(*ours, "mine", 30);
  GetParam().ours(*ours);
  // Resolved before the merge, they must read what it leaves.
  const ZRKResolvedSettingKey* k = ours->Resolve("k");
  // The key exists nowhere yet. The entry returned now must show 20 once the save has merged the
  // other process's keys in.
  const ZRKResolvedSettingKey* addedByThem = ours->Resolve("added by them");

  // The child opens a store of its own and sees only what the file holds: "k" = 1 and "untouched"
  // = 10, none of the unsaved changes made above.
  const int status = RunInChild([this] {
    auto theirs = OpenStore();
    ASSERT_NE(theirs, nullptr);
    if (GetParam().theirs) {
      WriteInt(*theirs, "k", *GetParam().theirs);
    } else {
      theirs->Remove("k");
    }
    WriteInt(*theirs, "added by them", 20);
    ASSERT_TRUE(theirs->Save().saved);
  });
  // An assertion that fails in the child ends only the child's function, so the parent has to
  // learn of it from the exit status.
  ASSERT_TRUE(ExitedCleanly(status));

  ASSERT_TRUE(ours->Save().saved);
  const SettingValues file = FileValues();
  EXPECT_EQ(StoredInt(file, "k"), GetParam().expected);
  EXPECT_EQ(StoredInt(file, "untouched"), 10);
  EXPECT_EQ(StoredInt(file, "added by them"), 20);
  EXPECT_EQ(StoredInt(file, "mine"), 30);
  // The save brings the merged values into memory as well as into the file; the store needs no
  // reopening to see them.
  EXPECT_EQ(ours->Values(), file);
  EXPECT_EQ(ResolvedInt(k), GetParam().expected);
  EXPECT_EQ(ResolvedInt(addedByThem), 20);
}

void SetTo(SettingsStore& store, int value) { store.Write("k", &value, 1); }

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    testing::Values(MergeCase{"Untouched", [](SettingsStore&) {}, 7, 7},
                    MergeCase{"Set", [](SettingsStore& s) { SetTo(s, 5); }, 7, 5},
                    MergeCase{"SetBackToTheValueLastRead",
                              [](SettingsStore& s) {
                                SetTo(s, 5);
                                SetTo(s, 1);
                              },
                              7, 1},
                    MergeCase{"SetToTheSameValue", [](SettingsStore& s) { SetTo(s, 1); }, 7, 1},
                    MergeCase{"Removed", [](SettingsStore& s) { s.Remove("k"); }, 7, std::nullopt},
                    MergeCase{"UntouchedWhileTheyRemove", [](SettingsStore&) {}, std::nullopt, std::nullopt},
                    MergeCase{"SetWhileTheyRemove", [](SettingsStore& s) { SetTo(s, 5); }, std::nullopt, 5}),
    zrktest::RowName());

TEST_F(StoreTest, ARollbackAfterAMergeKeepsWhatTheOtherProcessSaved) {
  {
    auto initial = OpenStore();
    ASSERT_NE(initial, nullptr);
    WriteInt(*initial, "k", 1);
    WriteInt(*initial, "changed by them", 1);
    ASSERT_TRUE(initial->Save().saved);
  }
  auto ours = OpenStore();
  ASSERT_NE(ours, nullptr);
  const ZRKResolvedSettingKey* k = ours->Resolve("k");
  const ZRKResolvedSettingKey* mine = ours->Resolve("mine");
  const int status = RunInChild([this] {
    auto theirs = OpenStore();
    ASSERT_NE(theirs, nullptr);
    WriteInt(*theirs, "changed by them", 2);
    WriteInt(*theirs, "added by them", 20);
    ASSERT_TRUE(theirs->Save().saved);
  });
  ASSERT_TRUE(ExitedCleanly(status));
  // This store was opened before the child saved, so the save that follows merges: the file then
  // holds "k" = 5 beside the child's two keys.
  WriteInt(*ours, "k", 5);
  ASSERT_TRUE(ours->Save().saved);
  WriteInt(*ours, "mine", 30);
  EXPECT_EQ(ResolvedInt(mine), 30);

  // Takes back the saved "k" = 5 as well as the unsaved "mine", returning this process's keys to
  // what they were when the store was opened. Keys that came in through the merge are not undone.
  ours->Rollback();
  EXPECT_EQ(ResolvedInt(k), 1);
  EXPECT_EQ(ResolvedInt(mine), std::nullopt);
  EXPECT_EQ(ResolvedInt(ours->Resolve("added by them")), 20);
  // The file still holds "k" = 5 from the earlier save. This save must carry the rolled-back 1
  // into it and leave the other process's values alone.
  ASSERT_TRUE(ours->Save().saved);
  const SettingValues expected = {{"k", {1}}, {"changed by them", {2}}, {"added by them", {20}}};
  EXPECT_EQ(ours->Values(), expected);
  EXPECT_EQ(FileValues(), expected);
}

struct RollbackCase {
  const char* name;
  // Whether this process saved its write of "k" before the other process saved "k".
  bool savedFirst;
  // How the other process's save reaches this store: a save of its own, or a refresh.
  std::function<void(SettingsStore&)> merge;
  // What "k" holds here once the other process's save has reached this store.
  int heldAfterMerge;
};

void PrintTo(const RollbackCase& row, std::ostream* out) { *out << row.name; }

class RollbackAfterMergeTest : public StoreTest, public testing::WithParamInterface<RollbackCase> {};

// This process wrote "k" since its last commit, and saved it or not; the other process then
// saved "k" too. A rollback undoes this process's own change only: "k" keeps the other
// process's save, never the value it held before either.
TEST_P(RollbackAfterMergeTest, KeepsTheOtherProcessesSaveOfAKeyThisProcessWroteBefore) {
  {
    auto initial = OpenStore();
    WriteInt(*initial, "k", 1);
    ASSERT_TRUE(initial->Save().saved);
  }
  auto ours = OpenStore();
  WriteInt(*ours, "k", 5);
  if (GetParam().savedFirst) {
    ASSERT_TRUE(ours->Save().saved);
  }
  const int status = RunInChild([this] {
    auto theirs = OpenStore();
    WriteInt(*theirs, "k", 7);
    ASSERT_TRUE(theirs->Save().saved);
  });
  ASSERT_TRUE(ExitedCleanly(status));
  GetParam().merge(*ours);
  ASSERT_EQ(StoredInt(ours->Values(), "k"), GetParam().heldAfterMerge);

  ours->Rollback();
  EXPECT_EQ(StoredInt(ours->Values(), "k"), 7);
  ASSERT_TRUE(ours->Save().saved);
  EXPECT_EQ(StoredInt(FileValues(), "k"), 7);
}

void SaveAnotherKey(SettingsStore& store) {
  int value = 30;
  store.Write("mine", &value, 1);
  ASSERT_TRUE(store.Save().saved);
}

void RefreshFindingAChange(SettingsStore& store) { EXPECT_TRUE(store.Refresh()); }

// A refresh keeps this process's unsaved value: it tells of no change.
void RefreshKeepingTheUnsavedValue(SettingsStore& store) { EXPECT_FALSE(store.Refresh()); }

INSTANTIATE_TEST_SUITE_P(Cases, RollbackAfterMergeTest,
                         testing::Values(RollbackCase{"SavedThenBySavingAnotherKey", true, SaveAnotherKey, 7},
                                         RollbackCase{"SavedThenByARefresh", true, RefreshFindingAChange, 7},
                                         RollbackCase{"UnsavedThenByARefresh", false,
                                                      RefreshKeepingTheUnsavedValue, 5}),
                         zrktest::RowName());

TEST_F(StoreTest, FourProcessesSavingDistinctKeysLoseNone) {
  constexpr int kWriters = 4;
  constexpr int kKeysEach = 250;
  // Saves after every few keys: still far more saves than writers, so that they interleave,
  // and few enough syncs for a slow disk.
  constexpr int kKeysPerSave = 5;
  Pipe start;
  std::vector<int> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.push_back(StartChild([&, writer] {
      // The child inherits a copy of the write end. A pipe reports its end only when every copy is
      // closed, so a child that kept its own would wait forever.
      start.CloseWriteEnd();
      // Opening comes before the wait, so that after the start signal the writers do nothing but
      // write and save, and overlap as much as they can.
      auto store = OpenStore(kPatient);
      ASSERT_NE(store, nullptr);
      start.Wait();
      for (int key = 0; key < kKeysEach; ++key) {
        const int values[] = {writer, key};
        store->Write("writer " + std::to_string(writer) + " key " + std::to_string(key), values, 2);
        // Saves after keys 4, 9, ... 249, which makes 50 saves for each writer. kKeysEach must
        // stay a multiple of kKeysPerSave, or the last keys are never saved and the count below
        // falls short.
        if (key % kKeysPerSave == kKeysPerSave - 1) {
          ASSERT_TRUE(store->Save().saved);
        }
      }
    }));
  }
  // Closing the parent's copy, the last one once the children have closed theirs, releases all the
  // writers together. It has to come before the waits below, which would otherwise never return.
  start.CloseWriteEnd();
  for (const int pid : writers) EXPECT_TRUE(ExitedCleanly(WaitForChild(pid)));

  const SettingValues file = FileValues();
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kWriters * kKeysEach));
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int key = 0; key < kKeysEach; ++key) {
      const auto found = file.find("writer " + std::to_string(writer) + " key " + std::to_string(key));
      ASSERT_NE(found, file.end());
      EXPECT_EQ(found->second, (std::vector<int>{writer, key}));
    }
  }
  EXPECT_TRUE(TemporaryFiles().empty());
}

constexpr int kGenerationKeys = 20;

// Gives all the keys the same generation, so that a file mixing two saves shows up as keys that
// disagree.
void WriteGeneration(SettingsStore& store, int generation) {
  for (int key = 0; key < kGenerationKeys; ++key) {
    const int values[] = {generation, key};
    store.Write("key " + std::to_string(key), values, 2);
  }
}

// The generation that every key of values holds; -1 when they do not all hold the same one.
int GenerationOf(const SettingValues& values) {
  // Missing or extra keys count as a torn state too. The check also keeps begin() below from being
  // read on an empty map.
  if (values.size() != static_cast<std::size_t>(kGenerationKeys)) return -1;
  const int generation = values.begin()->second.at(0);
  for (const auto& [key, array] : values) {
    if (array.size() != 2 || array[0] != generation) return -1;
  }
  return generation;
}

struct KillCase {
  SavePoint point;
  int survivingGeneration;
  bool temporaryLeft;
};

std::string NameOfKillCase(const testing::TestParamInfo<KillCase>& info) {
  // Indexed by the number of the save point, so the names must stand in the order in which
  // SavePoint declares its values.
  const char* names[] = {"TemporaryCreated", "HalfWritten", "Synced", "Renamed"};
  return names[static_cast<int>(info.param.point)];
}

class KilledWriterTest : public StoreTest, public testing::WithParamInterface<KillCase> {};

TEST_P(KilledWriterTest, TheFileHoldsOldOrNewValuesAndTheNextSaveCleansUp) {
  {
    auto initial = OpenStore();
    ASSERT_NE(initial, nullptr);
    WriteGeneration(*initial, 1);
    ASSERT_TRUE(initial->Save().saved);
  }
  const SavePoint killAt = GetParam().point;
  const int status = RunInChild([&] {
    auto writer = OpenStore();
    ASSERT_NE(writer, nullptr);
    WriteGeneration(*writer, 2);
    // Set in the child only, so the parent's later saves run without it. At points before killAt
    // it returns 0 and the save goes on, which is how the Renamed row gets past the first three.
    SetSavePointHookForTesting([killAt](SavePoint point) {
      if (point == killAt) ::kill(::getpid(), SIGKILL);
      return 0;
    });
    writer->Save();
    ADD_FAILURE() << "the writer lived through its save";
  });
  ASSERT_TRUE(KilledBySigkill(status));

  // Up to the rename the path still names the old file, so generation 1 survives. Once renamed, it
  // is generation 2, and the temporary file is gone because it became the real one.
  EXPECT_EQ(GenerationOf(FileValues()), GetParam().survivingGeneration);
  EXPECT_EQ(TemporaryFiles().size(), GetParam().temporaryLeft ? 1u : 0u);
  auto next = OpenStore();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(GenerationOf(next->Values()), GetParam().survivingGeneration);
  WriteGeneration(*next, 3);
  ASSERT_TRUE(next->Save().saved);
  EXPECT_TRUE(TemporaryFiles().empty());
  EXPECT_EQ(GenerationOf(FileValues()), 3);
  EXPECT_TRUE(reports_.empty());
}

INSTANTIATE_TEST_SUITE_P(Points, KilledWriterTest,
                         testing::Values(KillCase{SavePoint::TemporaryCreated, 1, true},
                                         KillCase{SavePoint::HalfWritten, 1, true},
                                         KillCase{SavePoint::Synced, 1, true},
                                         KillCase{SavePoint::Renamed, 2, false}),
                         NameOfKillCase);

// A store that saved before a writer died still removes what the writer left: it skips looking
// only while its folder stands as its own last save left it.
TEST_F(StoreTest, AStoreThatSavedBeforeAWriterWasKilledCleansUpAfterIt) {
  // This store has to stay open across the kill: one opened afterwards would have no earlier save
  // of its own to rely on when it decides whether to look for leftovers.
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  WriteGeneration(*store, 1);
  ASSERT_TRUE(store->Save().saved);
  const int status = RunInChild([&] {
    auto writer = OpenStore();
    ASSERT_NE(writer, nullptr);
    WriteGeneration(*writer, 2);
    SetSavePointHookForTesting([](SavePoint point) {
      if (point == SavePoint::Synced) ::kill(::getpid(), SIGKILL);
      return 0;
    });
    writer->Save();
    ADD_FAILURE() << "the writer lived through its save";
  });
  ASSERT_TRUE(KilledBySigkill(status));
  // Makes sure that there is something to clean up; without it the check after the next save could
  // pass for no reason.
  ASSERT_EQ(TemporaryFiles().size(), 1u);

  WriteGeneration(*store, 3);
  ASSERT_TRUE(store->Save().saved);
  EXPECT_TRUE(TemporaryFiles().empty());
  EXPECT_EQ(GenerationOf(FileValues()), 3);
}

TEST_F(StoreTest, WritersKilledAtRandomMomentsNeverLeaveATornFile) {
  {
    auto initial = OpenStore();
    ASSERT_NE(initial, nullptr);
    WriteGeneration(*initial, 0);
    ASSERT_TRUE(initial->Save().saved);
  }
  // The fixed seed repeats the same delays from run to run, though where in a save each kill lands
  // still depends on scheduling.
  std::mt19937 random(99);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  int lastGeneration = 0;
  for (int round = 0; round < 200; ++round) {
    const int pid = StartChild([this] {
      auto writer = OpenStore();
      ASSERT_NE(writer, nullptr);
      // Continues from the generation in the file and never stops by itself, so the numbers only
      // grow from round to round and just the kill ends the child.
      for (int generation = GenerationOf(writer->Values()) + 1;; ++generation) {
        WriteGeneration(*writer, generation);
        ASSERT_TRUE(writer->Save().saved);
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    // A child that had already exited on a failed assertion keeps its own exit status until it is
    // waited for. The late kill does not hide it, and the round fails here.
    ASSERT_TRUE(KilledBySigkill(WaitForChild(pid))) << "round " << round;

    const int generation = GenerationOf(FileValues());
    // A torn file gives -1, which is below any earlier generation, so this catches both torn and
    // lost saves. An equal number is fine: the writer died before it replaced the file.
    ASSERT_GE(generation, lastGeneration) << "round " << round;
    lastGeneration = generation;
    auto reader = OpenStore();
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(GenerationOf(reader->Values()), generation) << "round " << round;
  }
  EXPECT_GT(lastGeneration, 0) << "no writer ever completed a save";
  auto last = OpenStore();
  ASSERT_NE(last, nullptr);
  // Any change will do; it gives the last store something to save, and that save must clear
  // whatever temporary files the killed writers left.
  WriteInt(*last, "after", 1);
  ASSERT_TRUE(last->Save().saved);
  EXPECT_TRUE(TemporaryFiles().empty());
  EXPECT_TRUE(reports_.empty());
}

// A temporary names its writer: another store's save leaves a live writer's alone, whatever the
// lock file went through, and removes it once that writer is dead.
TEST_F(StoreTest, ASaveRemovesTheTemporariesOfDeadWritersOnly) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  Pipe named;
  Pipe release;
  const std::string identityFile = folder_ / "writer";
  const int writer = StartChild([&] {
    release.CloseWriteEnd();
    zrktest::WriteFileBytes(identityFile, ThisWriter());
    named.Signal();
    release.Wait();
  });
  named.CloseWriteEnd();
  ASSERT_TRUE(named.Wait());
  const std::string live = path_ + ".tmp." + ReadFileBytes(identityFile);
  zrktest::WriteFileBytes(live, "a live writer's half-written file");
  const std::string reused = path_ + ".tmp." + std::to_string(::getpid()) + ".1";
  zrktest::WriteFileBytes(reused, "a writer whose process id is this process's now");

  auto store = OpenStore();
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{live.substr(live.rfind('/') + 1)});

  release.CloseWriteEnd();
  ASSERT_TRUE(ExitedCleanly(WaitForChild(writer)));
  WriteInt(*store, "a", 2);
  ASSERT_TRUE(store->Save().saved);
  EXPECT_TRUE(TemporaryFiles().empty());
}

// Between saves nothing of the folder is open: a removed folder is not kept alive by this process,
// and its file system is not kept busy.
TEST_F(StoreTest, NoDescriptorStaysOpenOnTheFolderBetweenSaves) {
  auto store = OpenStore();
  WriteInt(*store, "a", 1);
  ASSERT_TRUE(store->Save().saved);
  ASSERT_TRUE(store->Refresh() || true);
  std::vector<std::string> open;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.rfind(folder_.Path(), 0) == 0) open.push_back(target);
  }
  EXPECT_TRUE(open.empty()) << testing::PrintToString(open);
}

// A stale-lock cleaner or a folder sync tool removes or replaces the lock file while writers
// save. Each writer toggles a key of its own and notes every save that answered success; at the
// end the file holds for every key what its writer last saved, and no temporary is left.
TEST_F(StoreTest, WritersLoseNothingWhileTheLockFileIsRemovedAndReplaced) {
  constexpr int kWriters = 16;
  constexpr int kToggles = 51;
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  const std::string lockPath = path_ + ".lock";
  Pipe start;
  Pipe stop;
  const int remover = StartChild([&] {
    start.CloseWriteEnd();
    stop.CloseWriteEnd();
    const std::string replacement = lockPath + ".new";
    for (int round = 0; !stop.Signalled(); ++round) {
      if (round % 2 == 0) {
        ::unlink(lockPath.c_str());
      } else {
        zrktest::WriteFileBytes(replacement, "");
        ::rename(replacement.c_str(), lockPath.c_str());
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  std::vector<int> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.push_back(StartChild([&, writer] {
      start.CloseWriteEnd();
      stop.CloseWriteEnd();
      auto store = OpenStore(kPatient);
      ASSERT_NE(store, nullptr);
      start.Wait();
      const std::string key = "writer " + std::to_string(writer);
      int lastSaved = -1;
      for (int toggle = 1; toggle <= kToggles; ++toggle) {
        WriteInt(*store, key, toggle % 2);
        const SettingsStore::SaveResult result = store->Save();
        EXPECT_TRUE(result.saved) << result.failure;
        if (result.saved) lastSaved = toggle % 2;
      }
      zrktest::WriteFileBytes(folder_ / ("saved-" + std::to_string(writer)), std::to_string(lastSaved));
    }));
  }
  start.CloseWriteEnd();
  for (const int pid : writers) EXPECT_TRUE(ExitedCleanly(WaitForChild(pid)));
  stop.Signal();
  EXPECT_TRUE(ExitedCleanly(WaitForChild(remover)));

  const SettingValues file = FileValues();
  for (int writer = 0; writer < kWriters; ++writer) {
    const std::string saved = ReadFileBytes(folder_ / ("saved-" + std::to_string(writer)));
    ASSERT_FALSE(saved.empty()) << "writer " << writer << " did not finish";
    EXPECT_EQ(StoredInt(file, "writer " + std::to_string(writer)), std::stoi(saved)) << "writer " << writer;
  }
  EXPECT_TRUE(TemporaryFiles().empty()) << testing::PrintToString(TemporaryFiles());
}

// Runs a child that takes the repository's lock, tells the parent, and then holds it until
// release is closed.
int StartLockHolder(const std::string& lockPath, Pipe& locked, Pipe& release) {
  // The child signals only once it holds the lock, so a parent that has waited on locked knows
  // that the lock is taken. The lock lives until the child's function returns or the process dies.
  const int pid = StartChild([&] {
    release.CloseWriteEnd();
    std::string error;
    const FileLock lock = FileLock::Acquire(lockPath, std::chrono::milliseconds(0), &error);
    ASSERT_TRUE(lock.IsHeld()) << error;
    locked.Signal();
    release.Wait();
  });
  // With the parent's copy closed, a child that dies before signalling ends the pipe, and the
  // parent's wait can fail instead of hanging.
  locked.CloseWriteEnd();
  return pid;
}

TEST_F(StoreTest, ALockLeftByAKilledProcessIsTakenAtOnce) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  Pipe locked;
  Pipe release;
  const int holder = StartLockHolder(path_ + ".lock", locked, release);
  ASSERT_TRUE(locked.Wait());
  ::kill(holder, SIGKILL);
  ASSERT_TRUE(KilledBySigkill(WaitForChild(holder)));

  auto store = OpenStore(SettingsStoreOptions{std::chrono::milliseconds(0)});
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  EXPECT_TRUE(store->Save().saved);
  EXPECT_EQ(StoredInt(FileValues(), "a"), 1);
}

TEST_F(StoreTest, ALockHeldByALiveProcessFailsTheSaveAfterABoundedWait) {
  ASSERT_TRUE(zrktest::MakeFolders(folder_ / "settings"));
  Pipe locked;
  Pipe release;
  const int holder = StartLockHolder(path_ + ".lock", locked, release);
  ASSERT_TRUE(locked.Wait());

  auto store = OpenStore(SettingsStoreOptions{std::chrono::milliseconds(100)});
  ASSERT_NE(store, nullptr);
  WriteInt(*store, "a", 1);
  EXPECT_FALSE(store->Save().saved);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_FALSE(zrktest::FileExists(path_));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("another process has held it for 100 ms"), std::string::npos) << reports_[0];

  release.CloseWriteEnd();
  EXPECT_TRUE(ExitedCleanly(WaitForChild(holder)));
  EXPECT_TRUE(store->Save().saved);
  EXPECT_EQ(StoredInt(FileValues(), "a"), 1);
}

}  // namespace
}  // namespace zrkframe
