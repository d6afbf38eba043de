/*
 * Checks how a preference check header picks its state, follows its repository, and behaves on
 * clicks, cloning and failed construction. A test usually prepares the workbench and stored
 * values, builds a header, then changes a value or clicks, and compares the command state, the
 * stored values and the assertions logged from the header's source. The frame, its repositories
 * and the log are shared by the steps of a test, so order matters: the workbench must be set
 * before a settings header on the browsers repository is built, and logged assertions add up
 * unless the log is cleared.
 */
#include "CheckTestFixture.h"
#include "RowName.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKEventSubscriber.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrktest {
namespace {

constexpr const char* kRepository = "ZRKTestChecks";
// Settings headers on this repository append the current workbench to their key: "Tree" is stored
// as "Tree_Assembly" in the workbench "Assembly". Other repositories use the key as given.
constexpr const char* kBrowsers = "ZRKDbrBrowsers";
// A name the frame refuses for any repository.
constexpr const char* kInvalidRepository = "bad/name";

// The command states a header shows: a non-zero value gives 3, whatever its size, and zero gives
// 0.
constexpr int kChecked = 3;
constexpr int kUnchecked = 0;

using Strings = std::vector<std::string>;

class PreferenceCheckHeaderTest : public CheckHeaderTest {
 protected:
  // The header's ID is built from repository and key, giving "ZRKTestChecks.Key" for example. A
  // test that needs two headers on one key must construct the second itself with another ID.
  static ZRKDfuHeaderCheckPreference* Make(const char* repository, const char* key,
                                           unsigned char usePreferences, int defaultValue = 0) {
    return new ZRKDfuHeaderCheckPreference(ZRKString(std::string(repository) + "." + key), repository, key,
                                           usePreferences, defaultValue, 0);
  }
};

// Opens the header to clone construction from any source, which the class keeps protected.
class PreferenceCloneOfAnySource : public ZRKDfuHeaderCheckPreference {
 public:
  explicit PreferenceCloneOfAnySource(ZRKCommandHeader* source) : ZRKDfuHeaderCheckPreference(source) {}
};

// Records, at each modification of a repository, how many callbacks the repository then holds.
class SubscriberCounter : public ZRKEventSubscriber {
 public:
  // The counter's own callback is part of the number it records: 1 means that nobody else is
  // subscribed at that moment. It keeps a plain reference to the repository, so it should be
  // released before the frame is restarted.
  explicit SubscriberCounter(ZRKSettingRepository& repository) : repository_(repository) {
    AddCallback(&repository, ZRKSettingRepository::Repository_Modified(),
                static_cast<ZRKSubscriberMethod>(&SubscriberCounter::OnModified), nullptr);
  }
  const std::vector<int>& Seen() const { return seen_; }

 private:
  void OnModified(const char*, void*, ZRKNotification*, void*, int) {
    seen_.push_back(repository_.CountCallbacks());
  }

  ZRKSettingRepository& repository_;
  std::vector<int> seen_;
};

struct ShownStateRow {
  const char* name;  // also the key
  // kNothingStored skips the write, so the key is absent rather than holding that number.
  int stored;
  int defaultValue;
  int commandState;
};

class ShownStateTest : public PreferenceCheckHeaderTest,
                       public ::testing::WithParamInterface<ShownStateRow> {};

TEST_P(ShownStateTest, SettingHeaderShowsTheStoredValueOrTheDefault) {
  const ShownStateRow& row = GetParam();
  if (row.stored != kNothingStored) StoreSetting(kRepository, row.name, row.stored);
  EXPECT_EQ(Make(kRepository, row.name, 0, row.defaultValue)->GetCmdState(), row.commandState);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
}

// A stored value wins over the default even when it is zero: stored 0 with default 1 shows
// unchecked, while an absent key with default 5 shows checked. None of these cases logs an
// assertion.
INSTANTIATE_TEST_SUITE_P(Rows, ShownStateTest,
                         ::testing::Values(ShownStateRow{"NothingDefault5", kNothingStored, 5, kChecked},
                                           ShownStateRow{"NothingDefault0", kNothingStored, 0, kUnchecked},
                                           ShownStateRow{"Stored0Default1", 0, 1, kUnchecked},
                                           ShownStateRow{"Stored2Default0", 2, 0, kChecked}),
                         RowName());

TEST_F(PreferenceCheckHeaderTest, PreferenceHeaderReadsOnceAtConstruction) {
  StorePreference(kRepository, "On", 1);
  StorePreference(kRepository, "Off", 0);
  ZRKDfuHeaderCheckPreference* on = Make(kRepository, "On", 1);
  // Any non-zero flag selects preferences, so 2 works like 1. The default of 1 would show checked,
  // so the unchecked state proves that the stored 0 was read.
  ZRKDfuHeaderCheckPreference* off = Make(kRepository, "Off", 2, 1);
  EXPECT_EQ(on->GetCmdState(), kChecked);
  EXPECT_EQ(off->GetCmdState(), kUnchecked);

  StorePreference(kRepository, "On", 0);
  EXPECT_EQ(on->GetCmdState(), kChecked) << "a preference changed elsewhere is not followed";
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
}

// Unlike a settings header, which takes its default silently, a preference header logs a failed
// condition before falling back to it.
TEST_F(PreferenceCheckHeaderTest, PreferenceThatHoldsNothingIsReportedAndTheDefaultShown) {
  EXPECT_EQ(Make(kRepository, "Nothing", 1, 1)->GetCmdState(), kChecked);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"condition"});
}

TEST_F(PreferenceCheckHeaderTest, SetsItsThreeArgumentsInOrderWithTheKeyUnsuffixed) {
  // Without a workbench, a settings header on the browsers repository ends its construction early
  // and has no arguments to describe.
  Frame().SetWorkbench("Assembly");
  EXPECT_EQ(DescribeArguments(*Make(kBrowsers, "Tree", 0)),
            (Strings{"ZRKDfuHeaderCheckPreference_UsePrefRep=int:0",
                     "ZRKDfuHeaderCheckPreference_Repository=string:ZRKDbrBrowsers",
                     "ZRKDfuHeaderCheckPreference_Key=string:Tree"}));
  StorePreference(kRepository, "Pref", 1);
  // The flag is normalised: 2 is passed in, and the argument holds 1.
  EXPECT_EQ(DescribeArguments(*Make(kRepository, "Pref", 2)),
            (Strings{"ZRKDfuHeaderCheckPreference_UsePrefRep=int:1",
                     "ZRKDfuHeaderCheckPreference_Repository=string:ZRKTestChecks",
                     "ZRKDfuHeaderCheckPreference_Key=string:Pref"}));
}

TEST_F(PreferenceCheckHeaderTest, BrowsersKeyFollowsTheCurrentWorkbench) {
  Frame().SetWorkbench("Assembly");
  StoreSetting(kBrowsers, "Tree_Assembly", 7);
  ZRKDfuHeaderCheckPreference* header = Make(kBrowsers, "Tree", 0);
  EXPECT_EQ(header->GetCmdState(), kChecked);

  // Changing the workbench is followed by a write, because it is the repository's notification
  // that makes the header read again. It then finds 0 under "Tree_Drafting", not the 7 under
  // "Tree_Assembly".
  Frame().SetWorkbench("Drafting");
  StoreSetting(kBrowsers, "Tree_Drafting", 0);
  EXPECT_EQ(header->GetCmdState(), kUnchecked) << "a notification reads the key of the current workbench";

  Frame().Click(header);
  EXPECT_EQ(header->GetCmdState(), kChecked);
  // The click writes to the key of the workbench current at that time; the other workbench's value
  // and the unsuffixed key stay as they were.
  EXPECT_EQ(StoredSetting(kBrowsers, "Tree_Drafting"), 1);
  EXPECT_EQ(StoredSetting(kBrowsers, "Tree_Assembly"), 7);
  EXPECT_EQ(StoredSetting(kBrowsers, "Tree"), kNothingStored);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
}

struct RecordRow {
  const char* name;  // also the key
  void (*record)(ZRKFrame&);
  const char* repository;
  int stored;
  int commandState;
};

class RecordStateTest : public PreferenceCheckHeaderTest, public ::testing::WithParamInterface<RecordRow> {};

// The headers are built with default 1, so an unchecked result with nothing stored shows that
// recording replaced the default. The record mode has to be set before construction, where the
// initial state is chosen.
TEST_P(RecordStateTest, CaptureAndReplayStartBrowsersHeadersUnchecked) {
  const RecordRow& row = GetParam();
  Frame().SetWorkbench("Assembly");
  row.record(Frame());
  const std::string key = row.name;
  // This compares pointers, not text. It holds because the rows use the same kBrowsers constant.
  const std::string storedKey = row.repository == kBrowsers ? key + "_Assembly" : key;
  if (row.stored != kNothingStored) StoreSetting(row.repository, storedKey.c_str(), row.stored);
  EXPECT_EQ(Make(row.repository, row.name, 0, 1)->GetCmdState(), row.commandState);
}

void Capture(ZRKFrame& frame) { frame.SetRecordCapture(true); }
void Replay(ZRKFrame& frame) { frame.SetRecordReplay(true); }
void RecordOff(ZRKFrame& frame) { frame.SetRecordOff(); }

// Capture and replay override the default just for an absent key in the browsers repository: a
// stored 1 still shows checked, and another repository keeps its default.
INSTANTIATE_TEST_SUITE_P(
    Rows, RecordStateTest,
    ::testing::Values(RecordRow{"CaptureNothing", Capture, kBrowsers, kNothingStored, kUnchecked},
                      RecordRow{"ReplayNothing", Replay, kBrowsers, kNothingStored, kUnchecked},
                      RecordRow{"CaptureStored", Capture, kBrowsers, 1, kChecked},
                      RecordRow{"ReplayStored", Replay, kBrowsers, 1, kChecked},
                      RecordRow{"OffNothing", RecordOff, kBrowsers, kNothingStored, kChecked},
                      RecordRow{"CaptureOtherRepository", Capture, kRepository, kNothingStored, kChecked}),
    RowName());

TEST_F(PreferenceCheckHeaderTest, ClickLiftsTheSubscriptionWhileTheCommandWritesAndSaves) {
  ZRKDfuHeaderCheckPreference* header = Make(kRepository, "Key", 0);
  ZRKSettingRepository& repository = Settings(kRepository);
  auto counter = Owned<SubscriberCounter>::Adopt(new SubscriberCounter(repository));
  // One callback belongs to the header and one to the counter.
  ASSERT_EQ(repository.CountCallbacks(), 2);

  ZRKCommand* command = Frame().Click(header);
  ASSERT_NE(command, nullptr);
  // A single entry of 1 means that the click modified the repository once, while the header's
  // callback was off and the counter's was the one left.
  EXPECT_EQ(counter->Seen(), std::vector<int>{1}) << "the command's write reached the header";
  EXPECT_EQ(repository.CountCallbacks(), 2) << "the header did not subscribe again";
  EXPECT_EQ(header->GetCmdState(), kChecked);
  EXPECT_EQ(Frame().RunDeferredWork(), 1);

  // The counter refers to a repository of the frame about to be shut down, so it goes first.
  // Reading 1 after the restart shows that the click saved the value as well as writing it.
  counter.Clear();
  RestartFrame();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
}

TEST_F(PreferenceCheckHeaderTest, WriteByAnotherHeaderOnTheSameKeyNotifies) {
  ZRKDfuHeaderCheckPreference* first = Make(kRepository, "Shared", 0);
  // Built directly because Make would give it the same ID as the first header.
  auto* second = new ZRKDfuHeaderCheckPreference("Second", kRepository, "Shared", 0, 0, 0);

  // The stored value goes 1, 0, 1 over the three clicks. The header that was not clicked follows
  // by notification, which also shows that both headers subscribe again after their own clicks.
  Frame().Click(first);
  EXPECT_EQ(second->GetCmdState(), kChecked);
  Frame().Click(second);
  EXPECT_EQ(first->GetCmdState(), kUnchecked);
  Frame().Click(first);
  EXPECT_EQ(second->GetCmdState(), kChecked) << "the first header is still heard after its clicks";
  Frame().RunDeferredWork();
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
}

struct EarlyEndRow {
  const char* name;  // also the key
  const char* repository;
  unsigned char usePreferences;
};

class EarlyEndTest : public PreferenceCheckHeaderTest, public ::testing::WithParamInterface<EarlyEndRow> {};

// An early end leaves no arguments and an unchecked state despite the default of 1. A click still
// toggles the header and queues one piece of deferred work, but the command logs a failed
// condition and stores nothing.
TEST_P(EarlyEndTest, ConstructionThatEndsEarlyLeavesAHeaderThatWritesNothing) {
  const EarlyEndRow& row = GetParam();
  ZRKSysLog::Clear();
  ZRKDfuHeaderCheckPreference* header = Make(row.repository, row.name, row.usePreferences, 1);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"});
  EXPECT_EQ(DescribeArguments(*header), Strings{});
  EXPECT_EQ(header->GetCmdState(), kUnchecked);

  // Drops the construction's pointer assertion so that the next comparison sees just what the
  // click logs.
  ZRKSysLog::Clear();
  Frame().Click(header);
  EXPECT_EQ(header->GetCmdState(), kChecked);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"condition"});
  EXPECT_TRUE(Settings(kBrowsers).Entries().empty());
  EXPECT_EQ(Frame().RunDeferredWork(), 1);
}

// The first two rows fail on the repository name. The last has a valid repository but no workbench
// set, so the suffixed key cannot be formed.
INSTANTIATE_TEST_SUITE_P(Rows, EarlyEndTest,
                         ::testing::Values(EarlyEndRow{"NoPreferenceRepository", kInvalidRepository, 1},
                                           EarlyEndRow{"NoSettingsRepository", kInvalidRepository, 0},
                                           EarlyEndRow{"BrowsersWithoutContext", kBrowsers, 0}),
                         RowName());

TEST_F(PreferenceCheckHeaderTest, NotificationShowsUncheckedForAKeyThatHoldsNothing) {
  ZRKDfuHeaderCheckPreference* header = Make(kRepository, "Unset", 0, 1);
  ASSERT_EQ(header->GetCmdState(), kChecked);
  // Writing an unrelated key is enough: the notification concerns the whole repository, so the
  // header reads "Unset" again, finds nothing and drops to unchecked.
  StoreSetting(kRepository, "Other", 1);
  EXPECT_EQ(header->GetCmdState(), kUnchecked) << "the constructor's default holds only for the constructor";
}

TEST_F(PreferenceCheckHeaderTest, NotificationLeavesAnUnexpectedCommandStateAlone) {
  ZRKDfuHeaderCheckPreference* header = Make(kRepository, "Key", 0);
  // 5 is neither the checked nor the unchecked state. The notification logs a failed condition and
  // keeps it, although the stored 1 would call for checked.
  header->SetCmdState(5);
  StoreSetting(kRepository, "Key", 1);
  EXPECT_EQ(header->GetCmdState(), 5);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"condition"});
}

TEST_F(PreferenceCheckHeaderTest, NotificationWithoutContextReadsNothing) {
  Frame().SetWorkbench("Assembly");
  StoreSetting(kBrowsers, "Tree_Assembly", 1);
  ZRKDfuHeaderCheckPreference* header = Make(kBrowsers, "Tree", 0);
  Frame().ClearContext();
  // The stored value is now 0, yet the header stays checked: without a context it cannot form its
  // key, so it logs a pointer assertion and keeps its state.
  StoreSetting(kBrowsers, "Tree_Assembly", 0);
  EXPECT_EQ(header->GetCmdState(), kChecked);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"});
}

TEST_F(PreferenceCheckHeaderTest, CloneFollowsTheSameSettingAndStartsTheSameCommand) {
  StoreSetting(kRepository, "Key", 1);
  ZRKDfuHeaderCheckPreference* header = Make(kRepository, "Key", 0);
  auto clone = Owned<ZRKCommandHeader>::Adopt(header->Clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_STREQ(clone->IsA(), "ZRKDfuHeaderCheckPreference");
  EXPECT_EQ(clone->GetCmdState(), kChecked);
  EXPECT_EQ(DescribeArguments(*clone.Get()), DescribeArguments(*header));

  // The clone has its own subscription, so it follows this write. Its click then writes 1, and the
  // original follows in turn.
  StoreSetting(kRepository, "Key", 0);
  EXPECT_EQ(clone->GetCmdState(), kUnchecked);
  Frame().Click(clone.Get());
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
  EXPECT_EQ(header->GetCmdState(), kChecked);
  Frame().RunDeferredWork();
  // Released while the frame still runs, so the clone can find the repository and unsubscribe
  // without an assertion.
  clone.Clear();
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
}

TEST_F(PreferenceCheckHeaderTest, CloneOfAnotherKindStaysEmptyAndUnsubscribed) {
  // A plain header is not of the class the clone constructor expects, so copying stops with one
  // pointer assertion and no subscription is made.
  auto* plain = new ZRKCommandHeader("Plain", "ZRKTolvane", "ZRKDfuCheckPreferenceCmd", nullptr, 1);
  auto clone = Owned<PreferenceCloneOfAnySource>::Adopt(new PreferenceCloneOfAnySource(plain));
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"});
  clone.Clear();
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"})
      << "an unsubscribed clone has nothing to remove";
}

TEST_F(PreferenceCheckHeaderTest, CloneOutlivingItsFrameCannotUnsubscribe) {
  auto clone = Owned<ZRKCommandHeader>::Adopt(Make(kRepository, "Key", 0)->Clone());
  // The clone is held by the test and survives the shutdown, which logs nothing by itself. The
  // assertion comes when the clone is released and needs the repository to remove its callback.
  ShutDownFrame();
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{});
  clone.Clear();
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"});
  // Leaves a running frame behind, as the test found it.
  StartFrame();
}

// The log works as a counter here. The refused start adds the first pointer assertion and the
// clone's failed subscription the second. Releasing that second clone adds none, while releasing
// the first adds the third, because it still counts as subscribed.
TEST_F(PreferenceCheckHeaderTest, SubscribedCloneWithoutRepositoryStartsNothingAndCannotSubscribe) {
  auto clone = Owned<ZRKCommandHeader>::Adopt(Make(kRepository, "Key", 0)->Clone());
  ShutDownFrame();

  EXPECT_EQ(clone->StartCommand(), nullptr);
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"}) << "no command ran";
  auto cloneOfClone = Owned<ZRKCommandHeader>::Adopt(clone->Clone());
  EXPECT_EQ(Assertions(kPreferenceSource), (Strings{"pointer", "pointer"}));
  cloneOfClone.Clear();
  EXPECT_EQ(Assertions(kPreferenceSource), (Strings{"pointer", "pointer"}))
      << "a clone that could not subscribe has nothing to remove";
  clone.Clear();
  EXPECT_EQ(Assertions(kPreferenceSource), (Strings{"pointer", "pointer", "pointer"}))
      << "the start that stopped left the subscription in place";
  StartFrame();
}

}  // namespace
}  // namespace zrktest
