#include "HeaderStateTracker.h"

#include "SessionError.h"

#include "ZRKCommandHeader.h"
#include "ZRKEventSubscriber.h"
#include "ZRKFrame.h"
#include "ZRKHeaderStateNotification.h"

#include <algorithm>
#include <utility>

namespace zrkframe::host {

// Only notes the header: one still in its constructor or already in its destructor must not be
// called into.
class HeaderStateTracker::Listener final : public ZRKEventSubscriber {
 public:
  Listener(ZRKFrame& frame, HeaderStateTracker& tracker) : tracker_(tracker) {
    AddCallback(frame.HeaderStatePublisher(), ZRKHeaderStateNotification::EventName(),
                static_cast<ZRKSubscriberMethod>(&Listener::OnChange), nullptr);
  }

 private:
  void OnChange(ZRKCallbackEvent, void*, ZRKNotification* notification, ZRKSubscriberData, ZRKCallback) {
    const auto* change = ZRKSysDynamicCast<ZRKHeaderStateNotification>(notification);
    if (!change || !change->GetHeader()) return;
    if (change->GetChanges() & ZRKHeaderListed) tracker_.Listed(change->GetHeader());
    if (change->GetChanges() & ZRKHeaderGone) {
      tracker_.Gone(change->GetHeader());
    } else {
      tracker_.Touched(change->GetHeader());
    }
  }

  HeaderStateTracker& tracker_;
};

HeaderStateTracker::HeaderStateTracker(ZRKFrame& frame) : listener_(new Listener(frame, *this)) {
  if (!listener_) throw SessionError("cannot follow the headers' states");
  for (ZRKCommandHeader* header : frame.Headers())
    known_.emplace(header, Known{nextPosition_++, ReadState(*header), header->GetID().str()});
}

HeaderStateTracker::~HeaderStateTracker() { listener_->Release(); }

void HeaderStateTracker::Listed(ZRKCommandHeader* header) {
  // The constructor set the ID before it listed the header: the ID is all there is to read; the
  // state is read once the constructor is done.
  known_.insert_or_assign(header, Known{nextPosition_++, {}, header->GetID().str()});
  listed_.push_back(header);
}

void HeaderStateTracker::Gone(ZRKCommandHeader* header) {
  const auto found = known_.find(header);
  if (found == known_.end()) return;
  // One listed since the tracker settled came and went in between: neither is told.
  if (std::erase(listed_, header) == 0) gone_.push_back(std::move(found->second.id));
  known_.erase(found);
  // Its address may be given to a header made later: nothing noted of this one stays.
  std::erase(touched_, header);
}

void HeaderStateTracker::ReadListed() {
  for (ZRKCommandHeader* header : listed_) known_.at(header).state = ReadState(*header);
}

void HeaderStateTracker::Settle() {
  ReadListed();
  for (ZRKCommandHeader* header : touched_) {
    const auto known = known_.find(header);
    if (known != known_.end()) known->second.state = ReadState(*header);
  }
  touched_.clear();
  listed_.clear();
  gone_.clear();
}

HeaderStateTracker::Changes HeaderStateTracker::TakeChanges() {
  ReadListed();
  std::vector<std::pair<std::size_t, Change>> changes;
  for (ZRKCommandHeader* header : touched_) {
    // Only listed headers are in known_, so a pointer to one that left is never followed.
    const auto known = known_.find(header);
    if (known == known_.end()) continue;
    const HeaderState now = ReadState(*header);
    if (now != known->second.state)
      changes.push_back({known->second.position, {header, known->second.state, now}});
    known->second.state = now;
  }
  touched_.clear();
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Changes taken;
  for (auto& [position, change] : changes) taken.changed.push_back(change);
  taken.listed = std::exchange(listed_, {});
  taken.gone = std::exchange(gone_, {});
  return taken;
}

}  // namespace zrkframe::host
