// Named events between objects of the frame.
//
// Any subscriber can also publish: it raises an event with DispatchCallbacks, and every callback
// added on it for that event name runs, synchronously and in subscription order. A callback is
// a member pointer of the subscriber, which dispatches virtually, so the override of the
// subscriber's actual class runs.
//
// Removal during a dispatch only marks the callback, which then is not called; the outermost
// dispatch compacts afterwards. A callback added during a dispatch does not receive that event.
// Destroying a subscriber removes all its callbacks; destroying a publisher removes all
// callbacks on it. So no callback can reach a destroyed object. Adding and removing one
// callback costs the same however many others a publisher has.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"

class ZRKEventSubscriber;
class ZRKNotification;

// The name of an event, as its Event function gives it.
using ZRKCallbackEvent = const char*;
// What a subscriber hands to AddCallback and gets back in each call.
using ZRKSubscriberData = void*;
// Greater than 0 and unique in the process; 0 means none.
using ZRKCallback = int;
// (event name, publisher, notification, client data, callback cookie)
using ZRKSubscriberMethod = void (ZRKEventSubscriber::*)(ZRKCallbackEvent event, void* publisher,
                                                         ZRKNotification* notification,
                                                         ZRKSubscriberData data, ZRKCallback callback);

class ZRK_FRAME_API ZRKEventSubscriber : public ZRKBaseUnknown {
 public:
  ZRKEventSubscriber();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Subscribes this object to event on publisher; answers the cookie, 0 when publisher, event
  // or method is null.
  virtual ZRKCallback AddCallback(ZRKEventSubscriber* publisher, ZRKCallbackEvent event,
                                  ZRKSubscriberMethod method, ZRKSubscriberData data);
  // Removes one callback of this object on publisher; unknown cookies are ignored.
  virtual void RemoveCallback(ZRKEventSubscriber* publisher, ZRKCallback callback);
  // Removes every callback of this object on publisher; a null publisher is accepted.
  virtual void RemoveSubscriberCallbacks(ZRKEventSubscriber* publisher);

  // As publisher: runs the callbacks subscribed to event on this object.
  void DispatchCallbacks(ZRKCallbackEvent event, ZRKNotification* notification);
  // Callbacks subscribed on this object (as publisher), for tests and benchmarks.
  int CountCallbacks() const;

 protected:
  ~ZRKEventSubscriber() override;
};
