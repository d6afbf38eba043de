// The header list of one frame: every header constructed while the frame is current, in the
// order of construction, and the newest one under each ID.
//
// Each header carries its own Entry, which links it into the order and, under one ID, into a
// chain from newest to oldest, so that deleting the newest makes the one it shadowed visible
// again, in constant time, and lookup by ID is one hash lookup. Listing a header allocates
// nothing but, for an ID not listed yet, its place in the index.
#pragma once

#include "headers/BindingIndex.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe {

class HeaderList {
 public:
  struct Entry {
    ZRKCommandHeader* header = nullptr;
    // The header's own ID, which lives as long as the header.
    std::string_view id;
    HeaderList* list = nullptr;  // null while not listed
    Entry* older = nullptr;      // under the same ID
    Entry* newer = nullptr;
    Entry* before = nullptr;  // in the order of construction
    Entry* after = nullptr;
    std::size_t serial = 0;                      // Added() before this entry was listed
    const ZRKSettingBinding* binding = nullptr;  // the header's own, in bindings_ while listed
  };

  HeaderList() = default;
  HeaderList(const HeaderList&) = delete;
  HeaderList& operator=(const HeaderList&) = delete;

  // id must stay valid, unchanged, until the entry is removed.
  void Add(Entry& entry, ZRKCommandHeader* header, std::string_view id);
  // Nothing for an entry that is not listed.
  static void Remove(Entry& entry);

  // Null when absent.
  ZRKCommandHeader* Newest(std::string_view id) const;
  std::vector<ZRKCommandHeader*> InOrder() const;
  std::size_t Size() const { return size_; }
  // Every Add so far, whatever left the list since.
  std::size_t Added() const { return added_; }
  // The headers still listed that the Adds between two answers of Added(), from and to, listed,
  // oldest first.
  std::vector<ZRKCommandHeader*> ListedBetween(std::size_t from, std::size_t to) const;
  // Unlists the header constructed last and gives it; null when the list is empty.
  ZRKCommandHeader* TakeLast();

  // The binding a listed header declared, in place of the one it declared before (null: none).
  void Bind(Entry& entry, const ZRKSettingBinding* binding);
  const BindingIndex& Bindings() const { return bindings_; }

 private:
  void Unlink(Entry& entry);

  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  std::size_t size_ = 0;
  std::size_t added_ = 0;
  // Keyed by the newest entry's own ID.
  std::unordered_map<std::string_view, Entry*> newestById_;
  BindingIndex bindings_;
};

}  // namespace zrkframe
