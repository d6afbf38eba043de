#include "EventProbe.h"

namespace zrkbench {

Owned<EventProbe> EventProbe::Subscribe(ZRKEventSubscriber* publisher, ZRKCallbackEvent event) {
  Owned<EventProbe> probe(new EventProbe);
  if (!probe) return nullptr;
  const ZRKCallback cookie =
      probe->AddCallback(publisher, event, static_cast<ZRKSubscriberMethod>(&EventProbe::Seen), nullptr);
  return cookie > 0 ? std::move(probe) : nullptr;
}

void EventProbe::Seen(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) {
  lastSeen_ = Clock::now();
  ++calls_;
}

}  // namespace zrkbench
