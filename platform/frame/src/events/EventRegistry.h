// The callbacks of every publisher and subscriber of the process.
//
// Per publisher, callbacks stay in subscription order in a list, with a cookie -> node map, so
// that adding and removing one costs the same however many others the publisher has; per
// subscriber, a cookie -> publisher map finds what to remove when the subscriber goes. While a
// publisher dispatches, removal only marks the callback and the outermost dispatch erases the
// marked nodes afterwards; a dispatch stops at the last cookie issued when it began, so that a
// callback added meanwhile waits for the next event. The registry is never destroyed, so that an
// object destroyed during static destruction can still withdraw its callbacks.
#pragma once

#include "ZRKEventSubscriber.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zrkframe {

class EventRegistry {
 public:
  static EventRegistry& Instance();

  ZRKCallback Add(ZRKEventSubscriber* subscriber, ZRKEventSubscriber* publisher, ZRKCallbackEvent event,
                  ZRKSubscriberMethod method, ZRKSubscriberData data);
  // Ignores a cookie that is not one of subscriber's callbacks on publisher.
  void Remove(const ZRKEventSubscriber* subscriber, const ZRKEventSubscriber* publisher, ZRKCallback cookie);
  void RemoveAll(const ZRKEventSubscriber* subscriber, const ZRKEventSubscriber* publisher);
  void Dispatch(ZRKEventSubscriber* publisher, ZRKCallbackEvent event, ZRKNotification* notification);
  int Count(const ZRKEventSubscriber* publisher) const;
  // The object is going: every callback it holds and every callback on it is removed.
  void Forget(const ZRKEventSubscriber* object);

 private:
  struct Callback {
    ZRKCallback cookie;
    ZRKEventSubscriber* subscriber;
    const std::string* event;  // in eventNames_
    ZRKSubscriberMethod method;
    ZRKSubscriberData data;
    bool removed = false;
  };
  using CallbackList = std::list<Callback>;

  struct Publisher {
    CallbackList callbacks;
    std::unordered_map<ZRKCallback, CallbackList::iterator> byCookie;
    std::vector<CallbackList::iterator> removedDuringDispatch;
    int dispatchDepth = 0;
  };

  EventRegistry() = default;
  static void Detach(Publisher& publisher, ZRKCallback cookie);
  void ForgetSubscription(const ZRKEventSubscriber* subscriber, ZRKCallback cookie);

  // Shared so that a dispatch keeps the callbacks it walks when the publisher dies inside it.
  std::unordered_map<const ZRKEventSubscriber*, std::shared_ptr<Publisher>> publishers_;
  std::unordered_map<const ZRKEventSubscriber*, std::unordered_map<ZRKCallback, const ZRKEventSubscriber*>>
      subscriptions_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  // Every event name ever subscribed to, once, for the life of the process: a dispatch looks the
  // published name up once, and then tells each callback's event by comparing two pointers.
  std::unordered_set<std::string, NameHash, std::equal_to<>> eventNames_;
  ZRKCallback lastCookie_ = 0;
};

}  // namespace zrkframe
