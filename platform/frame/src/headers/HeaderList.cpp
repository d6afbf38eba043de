#include "headers/HeaderList.h"

namespace zrkframe {

void HeaderList::Add(Entry& entry, ZRKCommandHeader* header, const std::string& id) {
  entry.header = header;
  entry.id = id;
  entry.list = this;
  entry.position = order_.insert(order_.end(), &entry);
  Entry*& newest = newestById_[id];
  entry.older = newest;
  entry.newer = nullptr;
  if (newest) newest->newer = &entry;
  newest = &entry;
}

void HeaderList::Remove(Entry& entry) {
  if (entry.list) entry.list->Unlink(entry);
}

void HeaderList::Unlink(Entry& entry) {
  order_.erase(entry.position);
  if (entry.newer) {
    entry.newer->older = entry.older;
  } else if (entry.older) {
    newestById_[entry.id] = entry.older;
  } else {
    newestById_.erase(entry.id);
  }
  if (entry.older) entry.older->newer = entry.newer;
  entry.older = entry.newer = nullptr;
  entry.list = nullptr;
}

ZRKCommandHeader* HeaderList::Newest(const std::string& id) const {
  auto found = newestById_.find(id);
  return found == newestById_.end() ? nullptr : found->second->header;
}

std::vector<ZRKCommandHeader*> HeaderList::InOrder() const {
  std::vector<ZRKCommandHeader*> headers;
  headers.reserve(order_.size());
  for (const Entry* entry : order_) headers.push_back(entry->header);
  return headers;
}

ZRKCommandHeader* HeaderList::TakeLast() {
  if (order_.empty()) return nullptr;
  Entry& last = *order_.back();
  Unlink(last);
  return last.header;
}

}  // namespace zrkframe
