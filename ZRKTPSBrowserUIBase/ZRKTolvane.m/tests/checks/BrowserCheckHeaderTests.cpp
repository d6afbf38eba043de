// Both browser check header classes behave alike, so each behaviour runs on both.
#include "CheckTestFixture.h"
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

constexpr const char* kRepository = "ZRKTPSCheckHdr";

struct HeaderClass {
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
       return new ZRKTPSKeepDisplayCheckHeader(id, key, defaultState, 0);
     }},
};

void PrintTo(const HeaderClass& headerClass, std::ostream* out) { *out << headerClass.name; }

class BrowserCheckHeaderTest : public CheckHeaderTest, public ::testing::WithParamInterface<HeaderClass> {
 protected:
  ZRKTPSBrowserCheckHeader* Make(const char* id, const char* key, unsigned char defaultState = 0) {
    return GetParam().make(id, key, defaultState);
  }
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

struct ShownRow {
  const char* name;  // also the key
  int stored;
  unsigned char defaultState;
  int shown;
};

const ShownRow kShownRows[] = {
    {"NothingDefault0", kNothingStored, 0, 0}, {"NothingDefault1", kNothingStored, 1, 1},
    {"NothingDefault9", kNothingStored, 9, 1}, {"Stored2", 2, 0, 1},
    {"Stored0", 0, 1, 0},                      {"StoredNegative", -4, 0, 1},
};

// Each row on each class.
class BrowserShownStateTest : public CheckHeaderTest,
                              public ::testing::WithParamInterface<std::tuple<HeaderClass, ShownRow>> {};

TEST_P(BrowserShownStateTest, ShowsTheStoredValueOrTheDefault) {
  const auto& [headerClass, row] = GetParam();
  if (row.stored != kNothingStored) StoreSetting(kRepository, row.name, row.stored);
  ZRKTPSBrowserCheckHeader* header = headerClass.make(row.name, row.name, row.defaultState);
  EXPECT_EQ(header->IsChecked(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, BrowserShownStateTest,
                         ::testing::Combine(::testing::ValuesIn(kHeaderClasses), ::testing::ValuesIn(kShownRows)),
                         [](const ::testing::TestParamInfo<std::tuple<HeaderClass, ShownRow>>& row) {
                           return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

TEST_P(BrowserCheckHeaderTest, ClickWritesZeroOrOneAndSaves) {
  StoreSetting(kRepository, "Key", 2);
  ZRKTPSBrowserCheckHeader* header = Make("Hdr", "Key");
  ASSERT_EQ(header->IsChecked(), 1);

  EXPECT_EQ(Frame().Click(header), nullptr);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 0);
  Frame().Click(header);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
  EXPECT_EQ(Frame().PendingCommands(), 0);

  RestartFrame();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
}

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
  on->SetCheck(0, 0);
  off->SetCheck(1, 0);

  StoreSetting(kRepository, "Unrelated", 7);

  EXPECT_EQ(on->IsChecked(), 1);
  EXPECT_EQ(off->IsChecked(), 0);
  // A notification reads with 0 as the default, not the constructor's.
  EXPECT_EQ(unset->IsChecked(), 0);
}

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

// A header kept past its frame (a clone, or a listed header someone still references) holds a
// repository the frame has destroyed: it must neither write into it nor, once a new frame runs,
// into the new frame's repository, which it never subscribed to.
TEST_P(BrowserCheckHeaderTest, HeaderKeptPastItsFrameReachesNoRepository) {
  const struct {
    const char* name;
    Owned<ZRKCommandHeader> (*keep)(ZRKTPSBrowserCheckHeader* listed);
  } cases[] = {
      {"clone", [](ZRKTPSBrowserCheckHeader* listed) { return Owned<ZRKCommandHeader>::Adopt(listed->Clone()); }},
      {"listed header",
       [](ZRKTPSBrowserCheckHeader* listed) {
         listed->AddRef();
         return Owned<ZRKCommandHeader>::Adopt(listed);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestartFrame();
    StoreSetting(kRepository, "Key", 1);
    ASSERT_EQ(Settings(kRepository).SaveRepository(nullptr), S_OK);
    Owned<ZRKCommandHeader> kept = c.keep(Make("Hdr", "Key"));
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(IsChecked(kept.Get()), 1);

    ShutDownFrame();
    EXPECT_EQ(kept->StartCommand(), nullptr);
    EXPECT_EQ(IsChecked(kept.Get()), 0) << "the click still toggles the button";

    StartFrame();
    EXPECT_EQ(StoredSetting(kRepository, "Key"), 1) << "the click after shutdown wrote nothing";
    StoreSetting(kRepository, "Key", 1);
    EXPECT_EQ(IsChecked(kept.Get()), 0) << "it follows no repository of the new frame";
    EXPECT_EQ(kept->StartCommand(), nullptr);
    EXPECT_EQ(StoredSetting(kRepository, "Key"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothClasses, BrowserCheckHeaderTest, ::testing::ValuesIn(kHeaderClasses),
                         [](const ::testing::TestParamInfo<HeaderClass>& info) { return info.param.name; });

// Counts the callbacks of its own class that the repository and the frame's check behaviour run.
class ObservedBrowserCheckHeader : public ZRKTPSBrowserCheckHeader {
 public:
  explicit ObservedBrowserCheckHeader(const char* key) : ZRKTPSBrowserCheckHeader(key, key, 0, 0) {}

  int changes = 0;
  int checkActions = 0;

 protected:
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

TEST_F(BoundBrowserCheckHeaderTest, ConstructionCommitsTheRepository) {
  StoreSetting(kRepository, "Key", 1);
  auto* header = new ZRKTPSBrowserCheckHeader("Hdr", "Key", 0, 0);
  StoreSetting(kRepository, "Key", 0);
  ASSERT_EQ(header->IsChecked(), 0);

  Settings(kRepository).Rollback();
  EXPECT_EQ(StoredSetting(kRepository, "Key"), 1) << "back to the values the header committed";
  EXPECT_EQ(header->IsChecked(), 1);
}

using UnboundBrowserCheckHeaderTest = CheckHeaderTest;

TEST_F(UnboundBrowserCheckHeaderTest, CloneOfAnotherKindTogglesButTouchesNoRepository) {
  auto* plain = new ZRKCheckHeader("Plain", ZRKString());
  auto unbound = Owned<BrowserCloneOfAnySource>::Adopt(new BrowserCloneOfAnySource(plain));

  Frame().Click(unbound.Get());
  EXPECT_EQ(unbound->IsChecked(), 1);
  EXPECT_TRUE(Settings(kRepository).Entries().empty());

  StoreSetting(kRepository, "Other", 0);
  EXPECT_EQ(unbound->IsChecked(), 1) << "an unbound header follows no notification";
  EXPECT_EQ(Settings(kRepository).Entries().size(), 1u);
}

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
