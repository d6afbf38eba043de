// Which headers were listed, went, or changed their state, learnt from the frame's header state
// event alone, so that the effect of an action costs what changed, not the whole header list.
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
  struct Changes {
    std::vector<Change> changed;            // in the order the headers were constructed
    std::vector<ZRKCommandHeader*> listed;  // constructed since, oldest first, still listed
    std::vector<std::string> gone;          // the IDs of headers that left the list since
  };

  // Follows frame's header state event until destroyed; frame outlives it. The headers listed
  // already are known from the start.
  explicit HeaderStateTracker(ZRKFrame& frame);
  HeaderStateTracker(const HeaderStateTracker&) = delete;
  HeaderStateTracker& operator=(const HeaderStateTracker&) = delete;
  ~HeaderStateTracker();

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

  // What the listener notes; nothing is read from a header then.
  void Listed(ZRKCommandHeader* header);
  void Gone(ZRKCommandHeader* header);
  void Touched(ZRKCommandHeader* header) { touched_.push_back(header); }
  // Reads the states of the headers listed since, now that their constructors are done.
  void ReadListed();

  Listener* listener_;
  std::unordered_map<const ZRKCommandHeader*, Known> known_;  // every listed header
  std::size_t nextPosition_ = 0;
  std::vector<ZRKCommandHeader*> touched_;
  std::vector<ZRKCommandHeader*> listed_;
  std::vector<std::string> gone_;
};

}  // namespace zrkframe::host
