// Both browser check header classes behave alike, so each behaviour runs on both.
#include "CheckTestFixture.h"
#include "RowName.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace zrktest {
namespace {

// The header constructors take a key but no repository, so the settings of these tests are looked
// up under this one name.
constexpr const char* kRepository = "ZRKTPSCheckHdr";

// Lets one test body build either class: make hides the concrete constructor behind the common
// base type.
struct HeaderClass {
  // Also compared with what a clone's IsA() returns, so it has to be the exact class name.
  const char* name;
  ZRKTPSBrowserCheckHeader* (*make)(const char* id, const char* key, unsigned char defaultState);
};

const HeaderClass kHeaderClasses[] = {
    {"ZRKTPSBrowserCheckHeader",
     [](const char* id, const char* key, unsigned char defaultState) {
       return new ZRKTPSBrowserCheckHeader(id, key, defaultState, 0);
     }},
    {"ZRKTPSKeepDisplayCheckHeader",
     [](const char* id, const char* key, unsigned char defaultState) -> ZRKTPSBrowserCheckHeader* {
       // The return type is spelled out because a deduced one would be the derived pointer, and
       // the lambda would then not convert to the type of make.
       return new ZRKTPSKeepDisplayCheckHeader(id, key, defaultState, 0);
     }},
};

// GoogleTest picks up this overload and prints the name instead of the bytes of the struct.
void PrintTo(const HeaderClass& headerClass, std::ostream* out) { *out << headerClass.name; }

class BrowserCheckHeaderTest : public CheckHeaderTest, public ::testing::WithParamInterface<HeaderClass> {
 protected:
  // The pointer is borrowed: tests do not release it, and Kept below adds a reference where a
  // header has to outlive its frame.
  ZRKTPSBrowserCheckHeader* Make(const char* id, const char* key, unsigned char defaultState = 0) {
    return GetParam().make(id, key, defaultState);
  }
  // A clone, unlike a header from Make, comes with a reference that belongs to the test, hence the
  // owning handle.
  Owned<ZRKCommandHeader> CloneOf(ZRKCommandHeader* header) {
    return Owned<ZRKCommandHeader>::Adopt(header->Clone());
  }
  static int IsChecked(ZRKCommandHeader* header) { return static_cast<ZRKCheckHeader*>(header)->IsChecked(); }
};

// Opens the header to clone construction from any source, which the class keeps protected.
class BrowserCloneOfAnySource : public ZRKTPSBrowserCheckHeader {
 public:
  explicit BrowserCloneOfAnySource(ZRKCommandHeader* source) : ZRKTPSBrowserCheckHeader(source) {}
};

// One combination of stored value and constructor default with the button state it must give.
// kNothingStored means that the key is absent, which differs from a stored 0.
struct ShownRow {
  const char* name;  // also the key
  int stored;
  unsigned char defaultState;
  int shown;
};

// A stored value wins over the default, and whatever is not 0 shows as 1: nothing stored with
// default 9 shows 1, a stored -4 shows 1, and a stored 0 shows 0 although the default is 1.
const ShownRow kShownRows[] = {
    {"NothingDefault0", kNothingStored, 0, 0},
    {"NothingDefault1", kNothingStored, 1, 1},
    {"NothingDefault9", kNothingStored, 9, 1},
    {"Stored2", 2, 0, 1},
    {"Stored0", 0, 1, 0},
    {"StoredNegative", -4, 0, 1},
};

// Each row on each class.
class BrowserShownStateTest : public CheckHeaderTest,
                              public ::testing::WithParamInterface<std::tuple<HeaderClass, ShownRow>> {};

TEST_P(BrowserShownStateTest, ShowsTheStoredValueOrTheDefault) {
  const auto& [headerClass, row] = GetParam();
  // Stored before the header is made, because the state read during construction is what is
  // checked.
  if (row.stored != kNothingStored) StoreSetting(kRepository, row.name, row.stored);
  ZRKTPSBrowserCheckHeader* header = headerClass.make(row.name, row.name, row.defaultState);
  EXPECT_EQ(header->IsChecked(), row.shown);
}

// Two classes times six rows give twelve tests. The names join class and row with an underscore,
// as in ZRKTPSBrowserCheckHeader_Stored2, since GoogleTest wants unique names without spaces or
// other punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, BrowserShownStateTest,
                         ::testing::Combine(::testing::ValuesIn(kHeaderClasses),
                                            ::testing::ValuesIn(kShownRows)),
                         [](const ::testing::TestParamInfo<std::tuple<HeaderClass, ShownRow>>& row) {
                           return std::string(std::get<0>(row.param).name) + "_" +
                                  std::get<1>(row.param).name;
                         });

// The stored 2 shows as checked, the first click writes 0 and the second writes 1, so the original
// 2 does not come back.
TEST_P(BrowserCheckHeaderTest, ClickWritesZeroOrOneAndSaves) {
  StoreSetting(kRepository, "Key", 2);
  ZRKTPSBrowserCheckHeader* header = Make("Hdr", "Key");
  ASSERT_EQ(header->IsChecked(), 1);

  // The click yields no command: the header does its work itself, and so nothing is pending at the
  // end either.
  EXPECT_EQ(Frame().Click(header), nullptr);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 0);
  Frame().Click(header);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
  EXPECT_EQ(Frame().PendingCommands(), 0);

  // After a restart only what was saved can still be read, which shows that the click saved as
  // well as wrote.
  RestartFrame();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
}

// The first click brings both headers on the shared key to 1. The second header therefore toggles
// from 1 to 0, and the first has to follow it down.
TEST_P(BrowserCheckHeaderTest, HeadersOnOneKeyFollowEachOther) {
  ZRKTPSBrowserCheckHeader* first = Make("First", "Shared");
  ZRKTPSBrowserCheckHeader* second = Make("Second", "Shared");
  ZRKTPSBrowserCheckHeader* other = Make("Other", "Other");

  Frame().Click(first);
  EXPECT_EQ(second->IsChecked(), 1);
  EXPECT_EQ(other->IsChecked(), 0);
  Frame().Click(second);
  EXPECT_EQ(first->IsChecked(), 0);
}

TEST_P(BrowserCheckHeaderTest, ChangeOfAnotherKeyMakesEachHeaderRereadItsOwn) {
  StoreSetting(kRepository, "On", 1);
  StoreSetting(kRepository, "Off", 0);
  ZRKTPSBrowserCheckHeader* on = Make("OnHdr", "On");
  ZRKTPSBrowserCheckHeader* off = Make("OffHdr", "Off");
  ZRKTPSBrowserCheckHeader* unset = Make("UnsetHdr", "Unset", 1);
  // The silent SetCheck calls put the buttons at odds with the stored values without writing, so a
  // reread becomes visible: on shows 0 against a stored 1, off shows 1 against a stored 0.
  on->SetCheck(0, 0);
  off->SetCheck(1, 0);

  StoreSetting(kRepository, "Unrelated", 7);

  EXPECT_EQ(on->IsChecked(), 1);
  EXPECT_EQ(off->IsChecked(), 0);
  // A notification reads with 0 as the default, not the constructor's.
  EXPECT_EQ(unset->IsChecked(), 0);
}

// Clones are taken twice, before and after a value exists for the key. The first can only show 0,
// the second reads the stored 1. The closing click on the second clone writes 0, and source and
// first clone must both follow.
TEST_P(BrowserCheckHeaderTest, CloneIsBoundToTheSameKey) {
  ZRKTPSBrowserCheckHeader* header = Make("Hdr", "Key", 1);
  ASSERT_EQ(header->IsChecked(), 1);

  Owned<ZRKCommandHeader> unsetClone = CloneOf(header);
  ASSERT_NE(unsetClone, nullptr);
  EXPECT_STREQ(unsetClone->IsA(), GetParam().name);
  EXPECT_EQ(IsChecked(unsetClone.Get()), 0) << "the source's default is not carried over";

  StoreSetting(kRepository, "Key", 1);
  EXPECT_EQ(IsChecked(unsetClone.Get()), 1);
  Owned<ZRKCommandHeader> storedClone = CloneOf(header);
  EXPECT_EQ(IsChecked(storedClone.Get()), 1);

  Frame().Click(storedClone.Get());
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 0);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(IsChecked(unsetClone.Get()), 0);
}

INSTANTIATE_TEST_SUITE_P(BothClasses, BrowserCheckHeaderTest, ::testing::ValuesIn(kHeaderClasses),
                         zrktest::RowName());

// Counts the callbacks of its own class that the repository and the frame's check behaviour run.
class ObservedBrowserCheckHeader : public ZRKTPSBrowserCheckHeader {
 public:
  // The key serves as the id too, and the default is 0, so the header starts unchecked.
  explicit ObservedBrowserCheckHeader(const char* key) : ZRKTPSBrowserCheckHeader(key, key, 0, 0) {}

  int changes = 0;
  int checkActions = 0;

 protected:
  // This and the two overrides below count first and then forward to the base, so the header
  // behaves as usual while observed.
  void OnChanged(const char* event, void* publisher, ZRKNotification* notification, void* clientData,
                 int callback) override {
    ++changes;
    ZRKTPSBrowserCheckHeader::OnChanged(event, publisher, notification, clientData, callback);
  }
  void SetChecked() override {
    ++checkActions;
    ZRKTPSBrowserCheckHeader::SetChecked();
  }
  void SetUnChecked() override {
    ++checkActions;
    ZRKTPSBrowserCheckHeader::SetUnChecked();
  }
};

using BoundBrowserCheckHeaderTest = CheckHeaderTest;

// Storing 1 from outside gives one change and no check action, though the button turns on. The
// click then unchecks: one check action, and the write inside it notifies the header itself, which
// brings the changes to 2.
TEST_F(BoundBrowserCheckHeaderTest, NotificationReachesTheActualClassAndRunsNoCheckAction) {
  auto* header = new ObservedBrowserCheckHeader("Key");
  StoreSetting(kRepository, "Key", 1);
  EXPECT_EQ(header->changes, 1);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(header->checkActions, 0);

  Frame().Click(header);
  EXPECT_EQ(header->checkActions, 1) << "only the click's own";
  EXPECT_EQ(header->changes, 2) << "the header stays subscribed while it writes";
  EXPECT_EQ(header->IsChecked(), 0);
}

// The 1 is stored before construction and the 0 after it, so a rollback that returns to 1 shows
// that the constructor committed in between. The header has to follow the rollback like any other
// change.
TEST_F(BoundBrowserCheckHeaderTest, ConstructionCommitsTheRepository) {
  StoreSetting(kRepository, "Key", 1);
  auto* header = new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0);
  StoreSetting(kRepository, "Key", 0);
  ASSERT_EQ(header->IsChecked(), 0);

  Settings(kRepository).Rollback();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1) << "back to the values the header committed";
  EXPECT_EQ(header->IsChecked(), 1);
}

// Subscribes to nothing, as a workbench's override may: the header is still bound and writes.
class UnsubscribedBrowserCheckHeader : public ZRKTPSBrowserCheckHeader {
 public:
  UnsubscribedBrowserCheckHeader() : ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0) {}

 protected:
  HRESULT AddCallBack() override { return S_OK; }
};

// A listed header with a reference of the test's own, so that it can outlive its frame.
Owned<ZRKTPSBrowserCheckHeader> Kept(ZRKTPSBrowserCheckHeader* listed) {
  listed->AddRef();
  return Owned<ZRKTPSBrowserCheckHeader>::Adopt(listed);
}

// A header whose subscription is gone while its repository lives still writes and saves; a header
// whose frame shut down, and with it the repository, writes nowhere, nor into the repository of a
// frame started since, which it was never bound to.
struct LostSubscription {
  const char* name;
  // Gets the live repository so that a row can take a subscription away again; the other rows
  // ignore it.
  Owned<ZRKTPSBrowserCheckHeader> (*make)(ZRKSettingRepository& repository);
  // Chooses the half of the test that runs: false clicks while the repository lives, true shuts
  // the frame down first.
  bool frameGone;
};

Owned<ZRKTPSBrowserCheckHeader> Unsubscribed(ZRKSettingRepository& repository) {
  Owned<ZRKTPSBrowserCheckHeader> header = Kept(new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0));
  header->RemoveSubscriberCallbacks(&repository);
  return header;
}

const LostSubscription kLostSubscriptions[] = {
    {"SubscriptionRemoved", Unsubscribed, false},
    {"NeverSubscribed", [](ZRKSettingRepository&) { return Kept(new UnsubscribedBrowserCheckHeader); },
     false},
    {"ListedHeaderKeptPastItsFrame",
     [](ZRKSettingRepository&) { return Kept(new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0)); }, true},
    {"KeepDisplayHeaderKeptPastItsFrame",
     [](ZRKSettingRepository&) -> Owned<ZRKTPSBrowserCheckHeader> {
       return Kept(new ZRKTPSKeepDisplayCheckHeader("Hdr", "Key", 0, 0));
     },
     true},
    {"CloneKeptPastItsFrame",
     [](ZRKSettingRepository&) {
       auto* listed = new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0);
       // The clone's reference already belongs to the test, so it is adopted directly and does not
       // pass through Kept.
       return Owned<ZRKTPSBrowserCheckHeader>::Adopt(static_cast<ZRKTPSBrowserCheckHeader*>(listed->Clone()));
     },
     true},
    {"SubscriptionRemovedThenKeptPastItsFrame", Unsubscribed, true},
    {"NeverSubscribedKeptPastItsFrame",
     [](ZRKSettingRepository&) { return Kept(new UnsubscribedBrowserCheckHeader); }, true},
};

void PrintTo(const LostSubscription& row, std::ostream* out) { *out << row.name; }

class LostSubscriptionTest : public CheckHeaderTest,
                             public ::testing::WithParamInterface<LostSubscription> {};

// Each row starts from a saved 1 and a checked button, so a click that reaches the repository must
// leave 0, and a 1 read later means that nothing was written.
TEST_P(LostSubscriptionTest, ClickWritesAndSavesOnlyWhileTheRepositoryLives) {
  StoreSetting(kRepository, "Key", 1);
  ASSERT_EQ(Settings(kRepository).SaveRepository(nullptr), S_OK);
  const Owned<ZRKTPSBrowserCheckHeader> header = GetParam().make(Settings(kRepository));
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->IsChecked(), 1);

  if (!GetParam().frameGone) {
    Frame().Click(header.Get());
    EXPECT_EQ(header->IsChecked(), 0);
    EXPECT_EQ(StoredSetting(kRepository, "Key"), 0);
    // Checked before the restart, so that the saving is credited to the click and not to the
    // frame's shutdown.
    EXPECT_FALSE(Settings(kRepository).HasUnsavedChanges());
    RestartFrame();
    EXPECT_EQ(StoredSetting(kRepository, "Key"), 0) << "saved";
    return;
  }

  ShutDownFrame();
  // Started directly, as there is no frame left to click through.
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(header->IsChecked(), 0) << "the click still toggles the button";
  StartFrame();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1) << "the click after shutdown wrote nothing";
  // A value the header never writes, in the new frame's repository.
  StoreSetting(kRepository, "Key", 5);
  EXPECT_EQ(header->IsChecked(), 0) << "it follows no repository of the new frame";
  // The button goes from 0 to 1, so a write would replace the 5 by 1; the 5 that remains shows
  // there was none.
  Frame().Click(header.Get());
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 5);
}

INSTANTIATE_TEST_SUITE_P(Rows, LostSubscriptionTest, ::testing::ValuesIn(kLostSubscriptions),
                         zrktest::RowName());

// Counts, when the frame's part of a header's destruction releases the header's arguments, the
// callbacks still subscribed on the repository.
class CallbackCountAtRelease : public ZRKBaseUnknown {
 public:
  CallbackCountAtRelease(ZRKSettingRepository& repository, int& seen)
      : repository_(repository), seen_(seen) {}

 protected:
  ~CallbackCountAtRelease() override { seen_ = repository_.CountCallbacks(); }

 private:
  ZRKSettingRepository& repository_;
  int& seen_;
};

TEST_F(BoundBrowserCheckHeaderTest, DestructionLeavesTheRepositoryBeforeTheFramesPart) {
  auto* header = new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0);
  ASSERT_EQ(Settings(kRepository).CountCallbacks(), 1);
  // The -1 stays if the probe is not destroyed, which keeps a probe that never ran from passing as
  // a count of 0.
  int seen = -1;
  {
    // Both handles are given up at the end of this block. The header's arguments then hold the
    // last reference to the probe, and it dies exactly when the header releases them.
    const auto arguments = Owned<ZRKAfrCommandHeaderArgs>::Adopt(header->GetArgs());
    ASSERT_NE(arguments, nullptr);
    const auto probe =
        Owned<CallbackCountAtRelease>::Adopt(new CallbackCountAtRelease(Settings(kRepository), seen));
    arguments->Set("Probe", probe.Get(), ZRKAfrArgumentReplace);
  }
  header->Release();
  EXPECT_EQ(seen, 0) << "a modification raised then would reach a header half destroyed";
}

// Fails as soon as a field is added to the browser class, or when the keep-display class gets any
// data of its own.
TEST(BrowserCheckHeaderLayoutTest, HoldsTheRepositoryAndTheKeyAndNothingElse) {
  // Workbenches subclass both classes: their layout is part of the module's interface.
  // The repository is held by pointer: its size, not the repository's, is meant.
  EXPECT_EQ(sizeof(ZRKTPSBrowserCheckHeader),
            sizeof(ZRKCheckHeader) + sizeof(ZRKSettingRepository*)  // NOLINT(bugprone-sizeof-expression)
                + sizeof(ZRKString));
  EXPECT_EQ(sizeof(ZRKTPSKeepDisplayCheckHeader), sizeof(ZRKTPSBrowserCheckHeader));
}

using UnboundBrowserCheckHeaderTest = CheckHeaderTest;

// The source is a plain check header with no key to take over, so the clone is bound to nothing:
// its click changes the button but leaves the repository empty.
TEST_F(UnboundBrowserCheckHeaderTest, CloneOfAnotherKindTogglesButTouchesNoRepository) {
  auto* plain = new ZRKCheckHeader("Plain", ZRKString());
  auto unbound = Owned<BrowserCloneOfAnySource>::Adopt(new BrowserCloneOfAnySource(plain));

  Frame().Click(unbound.Get());
  EXPECT_EQ(unbound->IsChecked(), 1);
  EXPECT_TRUE(Settings(kRepository).Entries().empty());

  // A bound header would reread its own key at this change and, finding none, fall back to 0.
  StoreSetting(kRepository, "Other", 0);
  EXPECT_EQ(unbound->IsChecked(), 1) << "an unbound header follows no notification";
  EXPECT_EQ(Settings(kRepository).Entries().size(), 1u);
}

// The default of 1 is passed in to make the difference visible: without a repository the button
// shows 0 until it is toggled. The frame started afterwards has a repository, but storing 0 there
// must not reach this header.
TEST_F(UnboundBrowserCheckHeaderTest, HeaderWithoutRepositoryKeepsTheFramesInitialState) {
  ShutDownFrame();
  auto header = Owned<ZRKTPSBrowserCheckHeader>::Adopt(new ZRKTPSBrowserCheckHeader("Hdr", "Key", 1, 0));
  EXPECT_EQ(header->IsChecked(), 0) << "the default is applied only with a repository";
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(header->IsChecked(), 1);

  StartFrame();
  StoreSetting(kRepository, "Key", 0);
  EXPECT_EQ(header->IsChecked(), 1) << "an unbound header follows no notification";
}

}  // namespace
}  // namespace zrktest
