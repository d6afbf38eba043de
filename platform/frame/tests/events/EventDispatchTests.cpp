// Dispatch order, and what a callback may do to the callbacks around it while an event runs.
#include "FrameTestFixture.h"
#include "ZRKEventSubscriber.h"

#include <functional>
#include <string>
#include <vector>

namespace zrktest {
namespace {

constexpr const char* kChanged = "Changed";
constexpr const char* kOther = "Other";

class Publisher : public ZRKEventSubscriber {
 protected:
  // Protected, so a test cannot delete a publisher or put one on the stack; it ends through
  // Release.
  ~Publisher() override = default;
};

// A subscriber that logs each callback it gets and then runs what the test gave it.
class Listener : public ZRKEventSubscriber {
 public:
  // The listeners of a test share one log, which is what makes the order between them visible.
  Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  // The cast turns a pointer to a Listener member into the base class's method type that
  // AddCallback takes. The cookie returned is what RemoveCallback needs later.
  ZRKCallback Subscribe(ZRKEventSubscriber* publisher, const char* event = kChanged, void* data = nullptr) {
    return AddCallback(publisher, event, static_cast<ZRKSubscriberMethod>(&Listener::OnEvent), data);
  }

  virtual void OnEvent(ZRKCallbackEvent event, void* publisher, ZRKNotification* notification,
                       ZRKSubscriberData data, ZRKCallback cookie) {
    log_.push_back(name_);
    last = {event, publisher, notification, data, cookie};
    // Runs last because the action may release this very listener, after which its members must
    // not be used.
    if (action) action();
  }

  // Holds the newest delivery only. The pointers are there to be compared and not followed: a
  // notification may be released by the time a test looks.
  struct Delivery {
    std::string event;
    void* publisher = nullptr;
    ZRKNotification* notification = nullptr;
    void* data = nullptr;
    ZRKCallback cookie = 0;
  } last;
  std::function<void()> action;

 protected:
  ~Listener() override = default;

  std::string name_;
  std::vector<std::string>& log_;
};

// Replaces the base callback completely, so neither last nor action takes effect here; the
// exclamation mark shows which version ran.
class LoudListener : public Listener {
 public:
  using Listener::Listener;
  void OnEvent(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) override {
    log_.push_back(name_ + "!");
  }

 protected:
  ~LoudListener() override = default;
};

class EventDispatchTest : public FrameTest {
 protected:
  void SetUp() override { publisher_ = new Publisher; }
  void TearDown() override {
    // Null when the test has already released the publisher itself.
    if (publisher_) publisher_->Release();
    for (Listener* listener : listeners_) listener->Release();
  }

  // For listeners that live until TearDown, which releases them. One that a test releases itself
  // must come from MakeUnowned, or it would be released twice.
  Listener* Make(const std::string& name) { return listeners_.emplace_back(new Listener(name, log_)); }
  // The test destroys it itself.
  Listener* MakeUnowned(const std::string& name) { return new Listener(name, log_); }

  // Empties the log first, so the result is what this one event caused.
  std::vector<std::string> Round() {
    log_.clear();
    publisher_->DispatchCallbacks(kChanged, nullptr);
    return log_;
  }

  using Log = std::vector<std::string>;
  Log log_;
  Publisher* publisher_ = nullptr;
  std::vector<Listener*> listeners_;
};

TEST_F(EventDispatchTest, CallbacksRunInSubscriptionOrderForTheirEventOnly) {
  Listener* first = Make("first");
  Listener* second = Make("second");
  Listener* elsewhere = Make("elsewhere");
  int clientData = 0;
  // Subscribed before first on purpose, so that the order expected below is that of subscribing
  // and not that in which the listeners were made.
  ZRKCallback cookieB = second->Subscribe(publisher_);
  ZRKCallback cookieA = first->Subscribe(publisher_);
  ZRKCallback cookieC = elsewhere->Subscribe(publisher_, kOther);
  ZRKCallback cookieD = second->Subscribe(publisher_, kChanged, &clientData);
  EXPECT_GT(cookieB, 0);
  EXPECT_LT(cookieB, cookieA);
  EXPECT_LT(cookieA, cookieC);
  EXPECT_LT(cookieC, cookieD);
  // The count covers all events of the publisher, the one for kOther included.
  EXPECT_EQ(publisher_->CountCallbacks(), 4);

  ZRKNotification* notification = new ZRKNotification;
  publisher_->DispatchCallbacks(kChanged, notification);
  notification->Release();

  EXPECT_EQ(log_, (Log{"second", "first", "second"}));
  EXPECT_EQ(second->last.event, kChanged);
  EXPECT_EQ(second->last.publisher, static_cast<void*>(publisher_));
  EXPECT_EQ(second->last.notification, notification);
  // second was called twice in that event, and last keeps the later call, so the client data and
  // the cookie are those of its second subscription.
  EXPECT_EQ(second->last.data, &clientData);
  EXPECT_EQ(second->last.cookie, cookieD);
  EXPECT_EQ(first->last.data, nullptr);
  EXPECT_EQ(first->last.cookie, cookieA);
  // Dispatching leaves the subscriptions in place, and a null notification is allowed.
  EXPECT_EQ(Round(), (Log{"second", "first", "second"}));
  log_.clear();
  publisher_->DispatchCallbacks(kOther, nullptr);
  EXPECT_EQ(log_, (Log{"elsewhere"}));
}

// The member pointer names Listener::OnEvent, but the function is virtual, so the call goes by the
// type of the object.
TEST_F(EventDispatchTest, MemberPointerOfTheBaseRunsTheOverride) {
  Listener* loud = listeners_.emplace_back(new LoudListener("loud", log_));
  loud->Subscribe(publisher_);
  EXPECT_EQ(Round(), (Log{"loud!"}));
}

TEST_F(EventDispatchTest, RemovingAndAddingOutsideDispatchKeepsTheOthersInOrder) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Publisher* otherPublisher = new Publisher;
  a->Subscribe(publisher_);
  ZRKCallback bOnPublisher = b->Subscribe(publisher_);
  a->Subscribe(publisher_);
  ZRKCallback bElsewhere = b->Subscribe(otherPublisher);

  // A removal takes effect only when publisher, subscriber and cookie belong together; each of
  // these three calls gets one of them wrong.
  b->RemoveCallback(otherPublisher, bOnPublisher);  // not this publisher's: ignored
  a->RemoveCallback(publisher_, bOnPublisher);      // not a's: ignored
  b->RemoveCallback(publisher_, 987654);            // unknown: ignored
  EXPECT_EQ(Round(), (Log{"a", "b", "a"}));

  b->RemoveCallback(publisher_, bOnPublisher);
  EXPECT_EQ(Round(), (Log{"a", "a"}));
  // Subscribing again does not bring back the old place: b now runs after both callbacks of a.
  b->Subscribe(publisher_);
  EXPECT_EQ(Round(), (Log{"a", "a", "b"}));

  // Removes both callbacks a has on this publisher and leaves b's alone.
  a->RemoveSubscriberCallbacks(publisher_);
  EXPECT_EQ(Round(), (Log{"b"}));
  EXPECT_EQ(otherPublisher->CountCallbacks(), 1);
  b->RemoveCallback(otherPublisher, bElsewhere);
  EXPECT_EQ(otherPublisher->CountCallbacks(), 0);
  otherPublisher->Release();

  // A null publisher, event or method gives the cookie 0, which no real subscription has, and adds
  // nothing: the count at the end is still b's one.
  EXPECT_EQ(a->AddCallback(nullptr, kChanged, static_cast<ZRKSubscriberMethod>(&Listener::OnEvent), nullptr),
            0);
  EXPECT_EQ(
      a->AddCallback(publisher_, nullptr, static_cast<ZRKSubscriberMethod>(&Listener::OnEvent), nullptr), 0);
  EXPECT_EQ(a->AddCallback(publisher_, kChanged, nullptr, nullptr), 0);
  a->RemoveSubscriberCallbacks(nullptr);
  EXPECT_EQ(publisher_->CountCallbacks(), 1);
}

TEST_F(EventDispatchTest, ACallbackThatRemovesItselfRunsOnceAndTheOthersStillRun) {
  Listener* a = Make("a");
  Listener* self = Make("self");
  Listener* c = Make("c");
  a->Subscribe(publisher_);
  ZRKCallback own = self->Subscribe(publisher_);
  c->Subscribe(publisher_);
  self->action = [&] { self->RemoveCallback(publisher_, own); };

  EXPECT_EQ(Round(), (Log{"a", "self", "c"}));
  // The callbacks of a and c are left; c was still reached in the round in which self removed
  // itself.
  EXPECT_EQ(publisher_->CountCallbacks(), 2);
  EXPECT_EQ(Round(), (Log{"a", "c"}));
}

TEST_F(EventDispatchTest, ACallbackThatRemovesALaterOneStopsItAtOnce) {
  Listener* remover = Make("remover");
  Listener* victim = Make("victim");
  remover->Subscribe(publisher_);
  ZRKCallback victimCookie = victim->Subscribe(publisher_);
  remover->action = [&] { victim->RemoveCallback(publisher_, victimCookie); };

  // victim comes later in the order and has not run yet, so its removal already counts in the
  // event under way.
  EXPECT_EQ(Round(), (Log{"remover"}));
  EXPECT_EQ(Round(), (Log{"remover"}));
}

TEST_F(EventDispatchTest, ACallbackThatDestroysSubscribersLeavesNoneOfTheirCallbacks) {
  Listener* destroyer = Make("destroyer");
  Listener* self = MakeUnowned("self");
  Listener* later = MakeUnowned("later");
  Listener* last = Make("last");
  destroyer->Subscribe(publisher_);
  self->Subscribe(publisher_);
  later->Subscribe(publisher_);
  // Subscribed twice, so that destroying it has to take away more than one callback that is still
  // to come.
  later->Subscribe(publisher_);
  last->Subscribe(publisher_);
  // The subscriber releases itself inside its own callback, and with it one further down.
  self->action = [&] {
    // later goes while the dispatch has yet to reach it, and self goes while its own callback is
    // still running.
    later->Release();
    self->Release();
  };

  EXPECT_EQ(Round(), (Log{"destroyer", "self", "last"}));
  EXPECT_EQ(publisher_->CountCallbacks(), 2);
  EXPECT_EQ(Round(), (Log{"destroyer", "last"}));
}

TEST_F(EventDispatchTest, ACallbackAddedDuringDispatchWaitsForTheNextEvent) {
  Listener* adder = Make("adder");
  Listener* added = Make("added");
  adder->Subscribe(publisher_);
  bool once = true;
  adder->action = [&] {
    // exchange returns the old value, true the first time and false from then on. Without it, each
    // round would add another callback.
    if (std::exchange(once, false)) added->Subscribe(publisher_);
  };

  EXPECT_EQ(Round(), (Log{"adder"}));
  EXPECT_EQ(Round(), (Log{"adder", "added"}));
}

TEST_F(EventDispatchTest, RemovalInsideANestedDispatchHoldsForBothLevels) {
  Listener* outer = Make("outer");
  Listener* removed = Make("removed");
  outer->Subscribe(publisher_);
  ZRKCallback removedCookie = removed->Subscribe(publisher_);
  bool nest = true;
  outer->action = [&] {
    // Only the first call goes on. The nested dispatch calls outer again, which returns here and
    // so ends the recursion.
    if (!std::exchange(nest, false)) return;
    removed->RemoveCallback(publisher_, removedCookie);
    publisher_->DispatchCallbacks(kChanged, nullptr);
  };

  // One entry comes from the outer dispatch and one from the nested one. removed is missing from
  // both, although the outer dispatch began while it was still subscribed.
  EXPECT_EQ(Round(), (Log{"outer", "outer"}));
  EXPECT_EQ(publisher_->CountCallbacks(), 1);
  EXPECT_EQ(Round(), (Log{"outer"}));
}

TEST_F(EventDispatchTest, APublisherDestroyedDuringItsDispatchCallsNoFurtherCallback) {
  Listener* destroyer = Make("destroyer");
  Listener* later = Make("later");
  destroyer->Subscribe(publisher_);
  later->Subscribe(publisher_);
  // publisher_ is set to null before the release, so that TearDown does not release the publisher
  // a second time.
  destroyer->action = [&] { std::exchange(publisher_, nullptr)->Release(); };

  publisher_->DispatchCallbacks(kChanged, nullptr);
  EXPECT_EQ(log_, (Log{"destroyer"}));
}

TEST_F(EventDispatchTest, EitherSideMayBeDestroyedFirst) {
  Listener* gone = MakeUnowned("gone");
  Listener* stays = Make("stays");
  Publisher* shortLived = new Publisher;
  gone->Subscribe(publisher_);
  gone->Subscribe(shortLived);
  stays->Subscribe(shortLived);
  stays->Subscribe(publisher_);

  // The subscriber goes first: its callbacks disappear from both publishers, and those of stays
  // remain.
  gone->Release();
  EXPECT_EQ(publisher_->CountCallbacks(), 1);
  EXPECT_EQ(shortLived->CountCallbacks(), 1);
  EXPECT_EQ(Round(), (Log{"stays"}));

  // Now the publisher goes first, with stays still subscribed to it; the subscription of stays to
  // the other publisher has to go on working.
  shortLived->Release();
  EXPECT_EQ(Round(), (Log{"stays"}));
  // A publisher made where the destroyed one lived inherits none of its callbacks.
  Publisher* successor = new Publisher;
  EXPECT_EQ(successor->CountCallbacks(), 0);
  successor->DispatchCallbacks(kChanged, nullptr);
  // The one entry is left from the last Round; the successor's event added nothing.
  EXPECT_EQ(log_, (Log{"stays"}));
  successor->Release();
}

}  // namespace
}  // namespace zrktest
