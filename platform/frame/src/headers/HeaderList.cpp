/*
 * Links entries supplied by the caller into one chain in order of adding, and entries sharing an
 * ID into a second chain from newest to oldest, whose head a map finds by ID. When the newest of
 * an ID leaves, the next older one takes its place in the map. Entries must stay in place while
 * listed, and headers are neither referenced nor released here.
 */
#include "headers/HeaderList.h"

#include <algorithm>

#include <utility>

namespace zrkframe {

void HeaderList::Add(Entry& entry, ZRKCommandHeader* header, std::string_view id) {
  entry.header = header;
  entry.id = id;
  entry.list = this;
  entry.before = last_;
  entry.after = nullptr;
  (last_ ? last_->after : first_) = &entry;
  last_ = &entry;
  ++size_;
  // Serials are not reused after a removal, unlike positions, so a range of them keeps its
  // meaning.
  entry.serial = added_++;
  const auto [found, added] = newestById_.try_emplace(id, &entry);
  entry.newer = nullptr;
  entry.older = added ? nullptr : found->second;
  if (!added) {
    // The key must view an ID that lives as long as the entry it leads to.
    auto node = newestById_.extract(found);
    node.key() = entry.id;
    node.mapped() = &entry;
    newestById_.insert(std::move(node));
    entry.older->newer = &entry;
  }
}

void HeaderList::Remove(Entry& entry) {
  // An entry that is in no list has a null list, so removing it twice is harmless.
  if (entry.list) entry.list->Unlink(entry);
}

void HeaderList::Unlink(Entry& entry) {
  (entry.before ? entry.before->after : first_) = entry.after;
  (entry.after ? entry.after->before : last_) = entry.before;
  --size_;
  // The map leads only to the newest entry of an ID, so one with a newer neighbour leaves it
  // untouched.
  if (entry.newer) {
    entry.newer->older = entry.older;
  } else if (entry.older) {
    // The key views the ID of the header going away: it passes to the one now newest.
    auto node = newestById_.extract(entry.id);
    node.key() = entry.older->id;
    node.mapped() = entry.older;
    newestById_.insert(std::move(node));
  } else {
    newestById_.erase(entry.id);
  }
  // Of A, B and C, added in that order under one ID, removing B joins C to A above and A to C
  // here.
  if (entry.older) entry.older->newer = entry.newer;
  entry.older = entry.newer = entry.before = entry.after = nullptr;
  entry.list = nullptr;
  Bind(entry, nullptr);
}

void HeaderList::Bind(Entry& entry, const ZRKSettingBinding* binding) {
  if (entry.binding) bindings_.Remove(entry.header, entry.binding);
  entry.binding = nullptr;
  if (!binding) return;
  bindings_.Add(entry.header, binding);
  // Set only once the index holds the binding, so that a failed Add leaves none recorded.
  entry.binding = binding;
}

ZRKCommandHeader* HeaderList::Newest(std::string_view id) const {
  auto found = newestById_.find(id);
  return found == newestById_.end() ? nullptr : found->second->header;
}

std::vector<ZRKCommandHeader*> HeaderList::InOrder() const {
  std::vector<ZRKCommandHeader*> headers;
  headers.reserve(size_);
  for (const Entry* entry = first_; entry; entry = entry->after) headers.push_back(entry->header);
  return headers;
}

std::vector<ZRKCommandHeader*> HeaderList::ListedBetween(std::size_t from, std::size_t to) const {
  std::vector<ZRKCommandHeader*> headers;
  // Serials fall towards the front, so the walk can stop at the first one below from. With serials
  // 0, 1, 3 and 4, the range from 1 to 4 collects 3 and 1, which the reversal puts back in order.
  for (const Entry* entry = last_; entry && entry->serial >= from; entry = entry->before)
    if (entry->serial < to) headers.push_back(entry->header);
  std::reverse(headers.begin(), headers.end());
  return headers;
}

ZRKCommandHeader* HeaderList::TakeLast() {
  if (!last_) return nullptr;
  Entry& last = *last_;
  // Unlinked before the caller gets it, so whatever releasing the header runs no longer finds it
  // listed.
  Unlink(last);
  return last.header;
}

}  // namespace zrkframe
