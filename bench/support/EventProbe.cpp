/*
 * Records the time and number of an event's arrivals; a positive cookie marks a live subscription.
 */
#include "EventProbe.h"

namespace zrkbench {

Owned<EventProbe> EventProbe::Subscribe(ZRKEventSubscriber* publisher, ZRKCallbackEvent event) {
  Owned<EventProbe> probe(new EventProbe);
  if (!probe) return nullptr;
  probe->publisher_ = publisher;
  probe->event_ = event;
  // On refusal the owning pointer releases the probe.
  return probe->Resubscribe() ? std::move(probe) : nullptr;
}

bool EventProbe::Resubscribe() {
  // Removing first keeps a single subscription, so one event is not counted twice.
  if (cookie_ > 0) RemoveCallback(publisher_, cookie_);
  cookie_ = AddCallback(publisher_, event_, static_cast<ZRKSubscriberMethod>(&EventProbe::Seen), nullptr);
  return cookie_ > 0;
}

void EventProbe::Seen(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) {
  lastSeen_ = Clock::now();
  ++calls_;
}

}  // namespace zrkbench
