/*
 * Passes subscribing, withdrawing, dispatching and counting on to the process-wide registry, so
 * one object can be a subscriber and a publisher at once. In the calls that take a publisher this
 * object is the subscriber; when it dispatches or counts it is the publisher.
 */
#include "ZRKEventSubscriber.h"

#include "events/EventRegistry.h"
#include "identity/FrameClassIdentity.h"

using zrkframe::EventRegistry;

ZRK_FRAME_CLASS_IDENTITY(ZRKEventSubscriber, ZRKBaseUnknown)

ZRKEventSubscriber::ZRKEventSubscriber() = default;

// The registry holds plain pointers to this object in both roles, so they must go before the
// object does.
ZRKEventSubscriber::~ZRKEventSubscriber() { EventRegistry::Instance().Forget(this); }

ZRKCallback ZRKEventSubscriber::AddCallback(ZRKEventSubscriber* publisher, ZRKCallbackEvent event,
                                            ZRKSubscriberMethod method, ZRKSubscriberData data) {
  // An incomplete subscription answers 0 and never reaches the registry.
  if (!publisher || !event || !method) return 0;
  return EventRegistry::Instance().Add(this, publisher, event, method, data);
}

void ZRKEventSubscriber::RemoveCallback(ZRKEventSubscriber* publisher, ZRKCallback callback) {
  EventRegistry::Instance().Remove(this, publisher, callback);
}

void ZRKEventSubscriber::RemoveSubscriberCallbacks(ZRKEventSubscriber* publisher) {
  if (publisher) EventRegistry::Instance().RemoveAll(this, publisher);
}

void ZRKEventSubscriber::DispatchCallbacks(ZRKCallbackEvent event, ZRKNotification* notification) {
  if (event) EventRegistry::Instance().Dispatch(this, event, notification);
}

int ZRKEventSubscriber::CountCallbacks() const { return EventRegistry::Instance().Count(this); }
