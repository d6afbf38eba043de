// The frame's header state event: what raises it, what it carries, and that it keeps the rules
// of every frame event while hosts come and go.
#include <functional>
#include <string>
#include <vector>

#include "FrameTestFixture.h"
#include "RowName.h"
#include "ZRKCommandHeader.h"
#include "ZRKEventSubscriber.h"
#include "ZRKHeaderStateNotification.h"

namespace zrktest {
namespace {

// Each host writes what it receives into one log shared by the whole fixture, so a single
// comparison shows what was announced, in which order, and to whom. Headers made with plain new
// enter the list of the current frame, and their state changes reach the hosts through that
// frame's publisher. Most of the tests create their headers before a host subscribes, which keeps
// the listing announcements out of the log. Others change hosts or headers in the middle of a
// dispatch, or let headers and frames end, to fix which changes must stay silent.
struct Announcement {
  std::string host;
  std::string id;
  unsigned int changes;
  bool operator==(const Announcement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Announcement& announcement) {
  return out << announcement.host << ':' << announcement.id << '/' << announcement.changes;
}

// A host of the frame: logs each announcement it gets, then runs what the test gave it.
class Host : public ZRKEventSubscriber {
 public:
  Host(std::string name, std::vector<Announcement>& log) : name_(std::move(name)), log_(log) {}

  // The publisher is remembered because the cookie is only of use with the publisher that gave it.
  // Calling this a second time would overwrite the cookie, and StopFollowing could then no longer
  // withdraw the first subscription.
  ZRKCallback Follow(ZRKFrame& frame) {
    publisher_ = frame.HeaderStatePublisher();
    cookie = AddCallback(publisher_, ZRKHeaderStateNotification::EventName(),
                         static_cast<ZRKSubscriberMethod>(&Host::OnHeaderChanged), nullptr);
    return cookie;
  }
  // The cookie keeps its value afterwards, so a cookie other than 0 tells that the host has
  // subscribed at some time, not that it still does.
  void StopFollowing() { RemoveCallback(publisher_, cookie); }

  void OnHeaderChanged(ZRKCallbackEvent, void*, ZRKNotification* notification, ZRKSubscriberData,
                       ZRKCallback) {
    auto* change = ZRKSysDynamicCast<ZRKHeaderStateNotification>(notification);
    // A failed ASSERT returns from this callback only. The test itself goes on, with an entry
    // missing from the log.
    ASSERT_NE(change, nullptr);
    log_.push_back({name_, change->GetHeader()->GetID().str(), change->GetChanges()});
    seen.push_back(change->GetHeader());
    // Runs after the entry is logged, so that announcements caused by the action stand behind the
    // one that triggered it.
    if (action) action();
  }

  ZRKCallback cookie = 0;
  std::function<void()> action;
  // Plain pointers without a reference of their own: fit for comparing addresses, not for use once
  // a header may have gone.
  std::vector<ZRKCommandHeader*> seen;

 protected:
  // Hosts are counted objects: they are made with new and end with Release, and the protected
  // destructor keeps them off the stack.
  ~Host() override = default;

 private:
  std::string name_;
  // Belongs to the fixture or test, and must outlive the host.
  std::vector<Announcement>& log_;
  ZRKEventSubscriber* publisher_ = nullptr;
};

class HeaderStateEventTest : public FrameTest {
 protected:
  // Gives back the reference each host got from new. This runs before the fixture's members are
  // destroyed, so log_ still exists while the hosts go.
  void TearDown() override {
    for (Host* host : hosts_) host->Release();
  }

  // The fixture owns the returned host and releases it, so a test must not. emplace_back returns
  // the stored pointer, which is passed straight on.
  Host* NewHost(const std::string& name) { return hosts_.emplace_back(new Host(name, log_)); }

  std::vector<Announcement> log_;

 private:
  std::vector<Host*> hosts_;
};

// One row: a change made to two fresh headers, and the exact sequence it must announce. An empty
// list means that the change must stay silent.
struct ChangeCase {
  const char* name;
  std::function<void(ZRKCheckHeader&, ZRKCommandHeader&)> change;
  std::vector<Announcement> expected;  // for host "h", check header "C", command header "K"
};

class HeaderStateChangeTest : public HeaderStateEventTest,
                              public ::testing::WithParamInterface<ChangeCase> {};

// The value from GetChanges is compared with these for equality, so a notification that carried
// anything besides the expected change would fail.
constexpr unsigned int kCheck = ZRKHeaderCheckStateChanged;
constexpr unsigned int kCommand = ZRKHeaderCommandStateChanged;
constexpr unsigned int kVisibility = ZRKHeaderVisibilityChanged;
constexpr unsigned int kAvailability = ZRKHeaderAvailabilityChanged;
constexpr unsigned int kListed = ZRKHeaderListed;
constexpr unsigned int kGone = ZRKHeaderGone;

TEST_P(HeaderStateChangeTest, AnnouncesWhatChangedAndNothingWhenAValueStaysAsItWas) {
  // Both headers exist before the host follows, so their own kListed announcements do not reach
  // the log. They are not released here: the frame destroys what is left in its list when it shuts
  // down.
  auto* check = new ZRKCheckHeader("C", "");
  auto* command = new ZRKCommandHeader("K", "", "", nullptr, 1);
  NewHost("h")->Follow(Frame());
  GetParam().change(*check, *command);
  EXPECT_EQ(log_, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HeaderStateChangeTest,
    ::testing::Values(
        ChangeCase{"SetCheckWithoutNotify", [](auto& c, auto&) { c.SetCheck(1, 0); }, {{"h", "C", kCheck}}},
        // SetCheck records 1 and SetChecked finds it recorded: one change.
        ChangeCase{"SetCheckNotifying", [](auto& c, auto&) { c.SetCheck(1, 1); }, {{"h", "C", kCheck}}},
        // 2 is recorded as given, then SetChecked makes it 1: two changes.
        ChangeCase{"SetCheckTwoNotifying",
                   [](auto& c, auto&) { c.SetCheck(2, 1); },
                   {{"h", "C", kCheck}, {"h", "C", kCheck}}},
        ChangeCase{"CheckClickedTwice",
                   [](auto& c, auto&) {
                     // The first click takes the check from 0 to 1 and the second from 1 back to
                     // 0, so both are real changes.
                     ZRKFrame::Current()->Click(&c);
                     ZRKFrame::Current()->Click(&c);
                   },
                   {{"h", "C", kCheck}, {"h", "C", kCheck}}},
        ChangeCase{"SameCheckAgain", [](auto& c, auto&) { c.SetCheck(0, 1); }, {}},
        ChangeCase{"CheckBehaviourClick",
                   [](auto&, auto& k) {
                     // With check behaviour a click moves the command state, so kCommand is
                     // announced and not kCheck. The header names no command class, and the state
                     // changes all the same.
                     k.SetBehavior(ZRKAfrHeaderCheck);
                     ZRKFrame::Current()->Click(&k);
                   },
                   {{"h", "K", kCommand}}},
        ChangeCase{"SameCommandState", [](auto&, auto& k) { k.SetCmdState(0); }, {}},
        ChangeCase{"Visibility",
                   [](auto&, auto& k) {
                     // The first call hides the header; the second finds 0 already recorded and
                     // adds no entry.
                     k.SetVisibility(0);
                     k.SetVisibility(0);
                   },
                   {{"h", "K", kVisibility}}},
        ChangeCase{"AvailabilityOfOneMode",
                   [](auto&, auto& k) {
                     // Three calls give one entry: the first changes the mode, the second finds it
                     // unavailable already, and the third names a mode that does not exist.
                     k.SetAvailability(16, ZRKFrmUnavailable);
                     k.SetAvailability(16, ZRKFrmUnavailable);
                     k.SetAvailability(12, ZRKFrmAvailable);  // not a mode
                   },
                   {{"h", "K", kAvailability}}},
        ChangeCase{"UnavailableMarkSetAndCleared",
                   [](auto&, auto& k) {
                     // Four calls give two entries: the first BecomeUnavailable sets the mark, the
                     // first SetAvailability takes it away, and each repeat finds nothing to
                     // change.
                     k.BecomeUnavailable();
                     k.BecomeUnavailable();
                     // The mode was available already: only the mark goes.
                     k.SetAvailability(8, ZRKFrmAvailable);
                     k.SetAvailability(8, ZRKFrmAvailable);
                   },
                   {{"h", "K", kAvailability}, {"h", "K", kAvailability}}},
        ChangeCase{"ShowingIsNotAState",
                   [](auto&, auto& k) {
                     k.Show();
                     k.Hide();
                   },
                   {}}),
    zrktest::RowName());

// A host follows the list from the announcements alone: each header as it comes, before any
// change of its own state, and as it goes; a clone and a frame shutting down announce nothing.
TEST_F(HeaderStateEventTest, AHeaderIsAnnouncedAsItEntersAndAsItLeavesTheList) {
  // Follows before there is a header, so that the log begins with the first kListed.
  NewHost("h")->Follow(Frame());
  auto* first = new ZRKCheckHeader("First", "");
  first->SetCheck(1, 0);
  new ZRKCommandHeader("Second", "", "", nullptr, 1);
  ZRKCommandHeader* clone = first->Clone();
  ASSERT_NE(clone, nullptr);
  clone->Release();
  // Drops the reference from new, which takes the header off the list. The host reads the ID
  // inside its callback, so kGone has to be sent while the header can still answer GetID.
  first->Release();
  EXPECT_EQ(
      log_,
      (std::vector<Announcement>{
          {"h", "First", kListed}, {"h", "First", kCheck}, {"h", "Second", kListed}, {"h", "First", kGone}}));
  log_.clear();
  // Left unreleased, so that it is the shutdown that destroys it: the log must then show it coming
  // but not going.
  new ZRKCommandHeader("Third", "", "", nullptr, 1);
  Frame().Shutdown();
  EXPECT_EQ(log_, (std::vector<Announcement>{{"h", "Third", kListed}}));
}

TEST_F(HeaderStateEventTest, NamesTheHeaderObjectAndReachesHostsInSubscriptionOrder) {
  // Two headers with the same ID: the log alone could not tell which of them changed, so the
  // objects are compared through seen at the end.
  auto* shadowed = new ZRKCheckHeader("A", "");
  auto* newest = new ZRKCheckHeader("A", "");
  Host* one = NewHost("one");
  Host* two = NewHost("two");
  const ZRKCallback cookieOne = one->Follow(Frame());
  const ZRKCallback cookieTwo = two->Follow(Frame());
  // A valid cookie is never 0, which lets a host use 0 for "not subscribed yet".
  EXPECT_GT(cookieOne, 0);
  EXPECT_GT(cookieTwo, 0);
  EXPECT_NE(cookieOne, cookieTwo);

  // A shadowed header is still listed; the notification names the object, not only its ID.
  shadowed->SetCheck(1, 0);
  // A different kind of change from the one above, so that the two dispatches can be told apart in
  // the log although both carry the ID "A".
  newest->SetCmdState(3);
  EXPECT_EQ(log_,
            (std::vector<Announcement>{
                {"one", "A", kCheck}, {"two", "A", kCheck}, {"one", "A", kCommand}, {"two", "A", kCommand}}));
  EXPECT_EQ(one->seen, (std::vector<ZRKCommandHeader*>{shadowed, newest}));
}

TEST_F(HeaderStateEventTest, AHostThatLeavesDuringADispatchIsSkippedAndOneThatJoinsWaitsForTheNext) {
  auto* header = new ZRKCheckHeader("C", "");
  Host* leaving = NewHost("leaving");
  Host* staying = NewHost("staying");
  Host* late = NewHost("late");
  // Subscribes before "leaving" although it was created after it. Turns follow the order of
  // subscription, so its action runs before "leaving" is reached.
  staying->Follow(Frame());
  leaving->Follow(Frame());
  // The first host removes the second before its turn and brings in a third.
  staying->action = [&] {
    leaving->StopFollowing();
    // The action runs again on the second change; without this check "late" would subscribe twice
    // and lose its first cookie.
    if (!late->cookie) late->Follow(Frame());
  };
  header->SetCheck(1, 0);
  EXPECT_EQ(log_, (std::vector<Announcement>{{"staying", "C", kCheck}}));

  log_.clear();
  // Has to differ from the recorded 1, since setting the same value again announces nothing.
  header->SetCheck(0, 0);
  EXPECT_EQ(log_, (std::vector<Announcement>{{"staying", "C", kCheck}, {"late", "C", kCheck}}));
}

TEST_F(HeaderStateEventTest, AHostMayChangeAnotherHeaderFromItsCallback) {
  auto* clicked = new ZRKCheckHeader("Clicked", "");
  auto* follower = new ZRKCheckHeader("Follower", "");
  Host* host = NewHost("h");
  host->Follow(Frame());
  // The host also hears of the change it makes here, so the action is entered a second time.
  // Clicked is 1 and Follower goes from 0 to 1; in the nested call Follower already holds 1,
  // nothing is announced, and the recursion ends.
  host->action = [&] { follower->SetCheck(clicked->IsChecked(), 0); };
  Frame().Click(clicked);
  EXPECT_EQ(log_, (std::vector<Announcement>{{"h", "Clicked", kCheck}, {"h", "Follower", kCheck}}));
  EXPECT_EQ(follower->IsChecked(), 1);
}

// Changes its own check state while it is being destroyed, which would raise an announcement if a
// frame shutting down still sent any.
class ChangingOnDestruction : public ZRKCheckHeader {
 public:
  ChangingOnDestruction() : ZRKCheckHeader("Going", "") {}

 protected:
  ~ChangingOnDestruction() override { SetCheck(1, 1); }
};

TEST_F(HeaderStateEventTest, ClonesHeadersOfOtherFramesAndAShuttingDownFrameAnnounceNothing) {
  auto* header = new ZRKCheckHeader("C", "");
  new ChangingOnDestruction;
  NewHost("h")->Follow(Frame());

  ZRKCommandHeader* clone = header->Clone();
  ASSERT_NE(clone, nullptr);
  // Clone returns the base type; the cast holds because a check header was cloned.
  static_cast<ZRKCheckHeader*>(clone)->SetCheck(1, 0);
  clone->SetVisibility(0);
  clone->Release();

  {
    TemporaryFolder otherSettings;
    ZRKFrame other(otherSettings.Path());
    // Enters the list of the other frame, which is current because it was constructed last. Our
    // host follows only the first frame and must hear nothing of it.
    auto* foreign = new ZRKCheckHeader("Foreign", "");
    foreign->SetCheck(1, 0);
    // Our frame's header still reaches our host while the other frame is current.
    header->SetCheck(1, 0);
  }
  EXPECT_EQ(log_, (std::vector<Announcement>{{"h", "C", kCheck}}));

  log_.clear();
  // Destroys the header that calls SetCheck in its destructor, with the host still subscribed.
  Frame().Shutdown();
  EXPECT_TRUE(log_.empty());
}

TEST_F(HeaderStateEventTest, AHostThatGoesTakesItsCallbackWithIt) {
  auto* header = new ZRKCheckHeader("C", "");
  // Made without NewHost, because the test releases it itself and the fixture would release it
  // once more.
  auto* host = new Host("gone", log_);
  host->Follow(Frame());
  EXPECT_EQ(Frame().HeaderStatePublisher()->CountCallbacks(), 1);
  // The host never called StopFollowing: its end alone must withdraw the callback, or the next
  // change would call into a destroyed object.
  host->Release();
  EXPECT_EQ(Frame().HeaderStatePublisher()->CountCallbacks(), 0);
  header->SetCheck(1, 0);
  EXPECT_TRUE(log_.empty());
}

TEST_F(HeaderStateEventTest, AFailedNotificationAllocationLosesOnlyTheNews) {
  auto* header = new ZRKCheckHeader("C", "");
  NewHost("h")->Follow(Frame());
  // Set only after the header and the subscription exist, so that the one failure meets the
  // notification and not one of their allocations.
  ZRKObjectAllocator::FailNextAllocations(1);
  header->SetCheck(1, 0);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_TRUE(log_.empty());
  // The single failure is used up, so this change is announced again. The lost one is not
  // delivered later.
  header->SetCheck(0, 0);
  EXPECT_EQ(log_, (std::vector<Announcement>{{"h", "C", kCheck}}));
}

}  // namespace
}  // namespace zrktest
