/*
 * Keeps a doubly linked list threaded through the objects' own liveOlder_ and liveNewer_ fields,
 * with the newest at its head. Add, Remove and All take one mutex, so no walk sees half-changed
 * links.
 */
#include "objects/LiveObjects.h"

#include "ZRKBaseUnknown.h"

#include <mutex>

namespace zrkframe {

namespace {

struct LiveList {
  std::mutex mutex;
  ZRKBaseUnknown* newest = nullptr;
};

// Never destroyed: objects may be released during static destruction.
LiveList& List() {
  static auto* list = new LiveList;
  return *list;
}

}  // namespace

void LiveObjects::Add(ZRKBaseUnknown* object) {
  LiveList& list = List();
  std::lock_guard<std::mutex> lock(list.mutex);
  object->liveOlder_ = list.newest;
  object->liveNewer_ = nullptr;
  if (list.newest) list.newest->liveNewer_ = object;
  list.newest = object;
}

void LiveObjects::Remove(ZRKBaseUnknown* object) {
  LiveList& list = List();
  std::lock_guard<std::mutex> lock(list.mutex);
  // Without a newer neighbour the object is taken for the head. It must therefore be on the list:
  // one with null links that was never added would empty it.
  if (object->liveNewer_)
    object->liveNewer_->liveOlder_ = object->liveOlder_;
  else
    list.newest = object->liveOlder_;
  if (object->liveOlder_) object->liveOlder_->liveNewer_ = object->liveNewer_;
  object->liveOlder_ = object->liveNewer_ = nullptr;
}

// The returned pointers own nothing and are good only while their objects live.
std::vector<ZRKBaseUnknown*> LiveObjects::All() {
  LiveList& list = List();
  std::lock_guard<std::mutex> lock(list.mutex);
  std::vector<ZRKBaseUnknown*> objects;
  for (ZRKBaseUnknown* object = list.newest; object; object = object->liveOlder_) objects.push_back(object);
  return objects;
}

}  // namespace zrkframe
