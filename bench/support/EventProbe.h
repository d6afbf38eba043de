// A subscriber that notes when an event reaches it. Subscribed before and after a group of
// callbacks on the same publisher, two probes bracket exactly the time that group took, since
// dispatch runs callbacks in subscription order.
#pragma once

#include "BenchSupport.h"
#include "ZRKEventSubscriber.h"

#include <memory>

namespace zrkbench {

struct ReleaseObject {
  void operator()(ZRKBaseUnknown* object) const {
    if (object != nullptr) object->Release();
  }
};
template <class T>
using Owned = std::unique_ptr<T, ReleaseObject>;

class EventProbe : public ZRKEventSubscriber {
 public:
  // Null when the subscription was refused.
  static Owned<EventProbe> Subscribe(ZRKEventSubscriber* publisher, ZRKCallbackEvent event);

  Clock::time_point LastSeen() const { return lastSeen_; }
  long Calls() const { return calls_; }
  // Removes the probe's callback and adds it again, as a header does around a command it starts.
  // False when the new subscription was refused.
  bool Resubscribe();

 private:
  EventProbe() = default;
  ~EventProbe() override = default;
  void Seen(ZRKCallbackEvent event, void* publisher, ZRKNotification* notification, ZRKSubscriberData data,
            ZRKCallback callback);

  ZRKEventSubscriber* publisher_ = nullptr;
  ZRKCallbackEvent event_ = nullptr;
  ZRKCallback cookie_ = 0;
  Clock::time_point lastSeen_{};
  long calls_ = 0;
};

}  // namespace zrkbench
