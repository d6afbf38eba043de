// The header list of one frame: every header constructed while the frame is current, in the
// order of construction, and the newest one under each ID.
//
// Each header carries its own Entry. Entries under one ID form a chain from newest to oldest,
// so that deleting the newest makes the one it shadowed visible again, in constant time, and
// lookup by ID is one hash lookup.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe {

class HeaderList {
 public:
  struct Entry {
    ZRKCommandHeader* header = nullptr;
    std::string id;
    HeaderList* list = nullptr;  // null while not listed
    Entry* older = nullptr;      // under the same ID
    Entry* newer = nullptr;
    std::list<Entry*>::iterator position;
  };

  HeaderList() = default;
  HeaderList(const HeaderList&) = delete;
  HeaderList& operator=(const HeaderList&) = delete;

  void Add(Entry& entry, ZRKCommandHeader* header, const std::string& id);
  // Nothing for an entry that is not listed.
  static void Remove(Entry& entry);

  // Null when absent.
  ZRKCommandHeader* Newest(const std::string& id) const;
  std::vector<ZRKCommandHeader*> InOrder() const;
  // Unlists the header constructed last and gives it; null when the list is empty.
  ZRKCommandHeader* TakeLast();

 private:
  void Unlink(Entry& entry);

  std::list<Entry*> order_;
  std::unordered_map<std::string, Entry*> newestById_;
};

}  // namespace zrkframe
