#include "events/EventRegistry.h"

#include <string_view>

namespace zrkframe {

EventRegistry& EventRegistry::Instance() {
  // Allocated once and never deleted, so objects destroyed during static destruction can still
  // unsubscribe.
  static EventRegistry* registry = new EventRegistry;
  return *registry;
}

ZRKCallback EventRegistry::Add(ZRKEventSubscriber* subscriber, ZRKEventSubscriber* publisher,
                               ZRKCallbackEvent event, ZRKSubscriberMethod method, ZRKSubscriberData data) {
  std::shared_ptr<Publisher>& record = publishers_[publisher];
  if (!record) record = std::make_shared<Publisher>();
  const ZRKCallback cookie = ++lastCookie_;
  // One stored copy per event name: Dispatch compares these addresses instead of the texts.
  const std::string* name = &*eventNames_.emplace(event).first;
  record->callbacks.push_back(Callback{cookie, subscriber, name, method, data});
  record->byCookie.emplace(cookie, std::prev(record->callbacks.end()));
  subscriptions_[subscriber].emplace(cookie, publisher);
  return cookie;
}

void EventRegistry::Detach(Publisher& publisher, ZRKCallback cookie) {
  auto found = publisher.byCookie.find(cookie);
  if (found == publisher.byCookie.end()) return;
  CallbackList::iterator node = found->second;
  publisher.byCookie.erase(found);
  if (publisher.dispatchDepth > 0) {
    // A running Dispatch may stand on this node, so it stays linked. Having left byCookie, it is
    // no longer counted and cannot be detached twice.
    node->removed = true;
    publisher.removedDuringDispatch.push_back(node);
  } else {
    publisher.callbacks.erase(node);
  }
}

void EventRegistry::ForgetSubscription(const ZRKEventSubscriber* subscriber, ZRKCallback cookie) {
  auto found = subscriptions_.find(subscriber);
  if (found == subscriptions_.end()) return;
  found->second.erase(cookie);
  if (found->second.empty()) subscriptions_.erase(found);
}

void EventRegistry::Remove(const ZRKEventSubscriber* subscriber, const ZRKEventSubscriber* publisher,
                           ZRKCallback cookie) {
  auto subscription = subscriptions_.find(subscriber);
  if (subscription == subscriptions_.end()) return;
  auto entry = subscription->second.find(cookie);
  // A cookie that belongs to another publisher changes nothing.
  if (entry == subscription->second.end() || entry->second != publisher) return;
  auto record = publishers_.find(publisher);
  if (record != publishers_.end()) Detach(*record->second, cookie);
  ForgetSubscription(subscriber, cookie);
}

void EventRegistry::RemoveAll(const ZRKEventSubscriber* subscriber, const ZRKEventSubscriber* publisher) {
  auto subscription = subscriptions_.find(subscriber);
  if (subscription == subscriptions_.end()) return;
  // Collected first, since Remove erases from the map being walked, and drops the map itself with
  // its last cookie.
  std::vector<ZRKCallback> cookies;
  for (const auto& [cookie, on] : subscription->second)
    if (on == publisher) cookies.push_back(cookie);
  for (ZRKCallback cookie : cookies) Remove(subscriber, publisher, cookie);
}

void EventRegistry::Dispatch(ZRKEventSubscriber* publisher, ZRKCallbackEvent event,
                             ZRKNotification* notification) {
  auto found = publishers_.find(publisher);
  if (found == publishers_.end()) return;
  // A name nobody subscribed to reaches no callback.
  const auto known = eventNames_.find(std::string_view(event));
  if (known == eventNames_.end()) return;
  const std::string* name = &*known;
  // A callback may destroy the publisher, and Forget then drops the registry's pointer; this copy
  // keeps the list alive until the walk ends.
  std::shared_ptr<Publisher> record = found->second;
  // Cookies only grow and are appended in order, so this bounds the walk: if it is 7, a callback
  // subscribed during the dispatch gets 8 and is first called by a later dispatch.
  const ZRKCallback lastBeforeDispatch = lastCookie_;
  ++record->dispatchDepth;
  // Nodes are only marked while dispatchDepth > 0, so the iterator stays valid across callbacks.
  for (auto node = record->callbacks.begin();
       node != record->callbacks.end() && node->cookie <= lastBeforeDispatch; ++node) {
    if (node->removed || node->event != name) continue;
    (node->subscriber->*node->method)(event, publisher, notification, node->data, node->cookie);
  }
  // With a nested dispatch of the same publisher, the inner one leaves the marked nodes to the
  // outer, whose iterator may rest on one.
  if (--record->dispatchDepth > 0) return;
  for (CallbackList::iterator node : record->removedDuringDispatch) record->callbacks.erase(node);
  record->removedDuringDispatch.clear();
}

int EventRegistry::Count(const ZRKEventSubscriber* publisher) const {
  auto found = publishers_.find(publisher);
  return found == publishers_.end() ? 0 : static_cast<int>(found->second->byCookie.size());
}

void EventRegistry::Forget(const ZRKEventSubscriber* object) {
  if (auto subscription = subscriptions_.find(object); subscription != subscriptions_.end()) {
    for (const auto& [cookie, publisher] : subscription->second) {
      auto record = publishers_.find(publisher);
      if (record != publishers_.end()) Detach(*record->second, cookie);
    }
    subscriptions_.erase(object);
  }
  auto found = publishers_.find(object);
  if (found == publishers_.end()) return;
  std::shared_ptr<Publisher> record = found->second;
  publishers_.erase(found);
  // Copied because Detach erases from byCookie. If the publisher is being dispatched, its
  // remaining nodes get marked and the walk skips them.
  std::vector<std::pair<const ZRKEventSubscriber*, ZRKCallback>> held;
  for (const auto& [cookie, node] : record->byCookie) held.emplace_back(node->subscriber, cookie);
  for (const auto& [subscriber, cookie] : held) {
    Detach(*record, cookie);
    ForgetSubscription(subscriber, cookie);
  }
}

}  // namespace zrkframe
