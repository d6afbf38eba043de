// The headers bound to one key of the settings catalog. A key nearly always has one header, or
// none: that one is kept in place, so that a catalog of many keys allocates nothing for their
// headers, and the list is in one block either way.
#pragma once

#include <cstddef>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe::host {

struct BoundHeaderEntry {
  ZRKCommandHeader* header = nullptr;  // listed, borrowed
  int defaultValue = 0;
  bool followsChanges = true;
  bool perWorkbench = false;
};

class BoundHeaders {
 public:
  void push_back(const BoundHeaderEntry& entry) {
    if (size_ == 0) {
      first_ = entry;
    } else {
      if (size_ == 1) more_.push_back(first_);
      more_.push_back(entry);
    }
    ++size_;
  }

  const BoundHeaderEntry* begin() const { return size_ > 1 ? more_.data() : &first_; }
  const BoundHeaderEntry* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const BoundHeaderEntry& front() const { return *begin(); }
  const BoundHeaderEntry& operator[](std::size_t index) const { return begin()[index]; }

 private:
  BoundHeaderEntry first_;
  // Every entry, once there are two or more.
  std::vector<BoundHeaderEntry> more_;
  std::size_t size_ = 0;
};

}  // namespace zrkframe::host
