// Which listed headers changed their state, learnt from the frame's header state event, so that
// the report of a command costs what changed, not the whole header list.
#pragma once

#include "HeaderDescription.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::host {

class HeaderStateTracker {
 public:
  struct Change {
    ZRKCommandHeader* header;
    HeaderState before;
    HeaderState now;
  };

  // Follows frame's header state event until destroyed; frame outlives it.
  explicit HeaderStateTracker(ZRKFrame& frame);
  HeaderStateTracker(const HeaderStateTracker&) = delete;
  HeaderStateTracker& operator=(const HeaderStateTracker&) = delete;
  ~HeaderStateTracker();

  struct Changes {
    std::vector<Change> changed;            // in the order the headers were constructed
    std::vector<ZRKCommandHeader*> listed;  // constructed since, oldest first
    std::vector<std::string> gone;          // the IDs of headers that left the list since
  };

  // The states as they are now become those later changes are told against.
  void Settle();
  // The headers whose state differs from the settled one, and those listed or gone since; then
  // settles. A header constructed since is listed, not told as changed.
  Changes TakeChanges();

 private:
  class Listener;
  struct Known {
    std::size_t position;
    HeaderState state;
    std::string id;
  };

  // Learns the headers listed since, at the cost of those alone; when one left the list, learns
  // the list anew.
  void CatchUp();

  ZRKFrame& frame_;
  Listener* listener_;
  std::unordered_map<const ZRKCommandHeader*, Known> known_;  // every listed header
  std::size_t everListed_ = 0;
  std::size_t nextPosition_ = 0;
  std::vector<ZRKCommandHeader*> touched_;
  std::vector<ZRKCommandHeader*> listed_;
  std::vector<std::string> gone_;
};

}  // namespace zrkframe::host
